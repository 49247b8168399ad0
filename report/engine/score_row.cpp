#include "score_row.h"

#include "report_context.h"

std::vector<RowCell> ScoreCells(ReportContext& report, const QString& where, std::span<const ScoreColumn> columns,
                                const std::vector<int>& args) {
  std::vector<RowCell> cells;
  cells.reserve(columns.size());
  for (const ScoreColumn& column : columns) {
    cells.push_back({QString(column.leadingBlanks, u' ') + report.text(where, column.getter, args), column.blanks});
  }
  return cells;
}
