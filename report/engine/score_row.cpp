/*
 * Builds the cells of score rows from a list of columns, each filled by calling its getter name
 * with the row's arguments. The text is read either through the report context, which warns of
 * failures, or straight from a ScoreSource. LabelledRow then puts a label cell in front and
 * renders the row.
 */
#include "score_row.h"

#include "report_context.h"

namespace {

template <class Read>
std::vector<RowCell> CellsOf(std::span<const ScoreColumn> columns, Read read) {
  std::vector<RowCell> cells;
  cells.reserve(columns.size());
  for (const ScoreColumn& column : columns) {
    // Leading blanks are joined to the getter's text here; trailing blanks stay a count that
    // RowText adds later.
    cells.push_back({QString(column.leadingBlanks, u' ') + read(column.getter), column.blanks});
  }
  return cells;
}

}  // namespace

std::vector<RowCell> ScoreCells(ReportContext& report, const QString& where, std::span<const ScoreColumn> columns,
                                const std::vector<int>& args) {
  return CellsOf(columns, [&](std::string_view getter) { return report.text(where, getter, args); });
}

std::vector<RowCell> ScoreCells(const ScoreSource& scores, std::span<const ScoreColumn> columns,
                                const std::vector<int>& args) {
  return CellsOf(columns, [&](std::string_view getter) { return scores.text(getter, args); });
}

QString LabelledRow(const QString& label, std::vector<RowCell> cells) {
  // The label cell has no trailing blanks, so the label runs straight into the first '|'.
  cells.insert(cells.begin(), {label, 0});
  return RowText(cells);
}

QString IntervalHeader(const QString& levelText) {
  // Only the exact text "95%" selects the 95 % header.
  return levelText == QStringLiteral("95%") ? QStringLiteral("95% Conf. Interval")
                                            : QStringLiteral("90% Conf. Interval");
}
