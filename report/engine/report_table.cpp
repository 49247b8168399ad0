/*
 * Turns score rows into the document's row syntax and draws them as ruled tables. ReportDrawTable
 * settles any pending room request, prints two empty paragraphs and the title, then hands off to
 * DrawRuledRows for the header, body and closing rows. Each group of document calls is wrapped in
 * report.step with the caller's `where` text, which is used to warn of a failed step.
 */
#include "report_table.h"

#include <optional>

#include "codes.h"
#include "report_context.h"
#include "report_page.h"

using namespace printdoc;

QString RowText(const std::vector<RowCell>& cells) {
  QString row;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Each cell is its text padded by `blanks` spaces, then '|', or ';' after the last cell. An
    // empty vector gives an empty string with no ';' at all.
    row += cells[i].text + QString(cells[i].blanks, u' ') + (i + 1 == cells.size() ? u';' : u'|');
  }
  return row;
}

QString RowText(std::initializer_list<RowCell> cells) { return RowText(std::vector<RowCell>(cells)); }

// The test is strictly greater, so a table ending exactly at the page height minus the bottom
// margin still fits.
bool RoomRunsOut(const ReportContext& report, int room) {
  const PrintDocument& doc = report.doc;
  return doc.currentY() + room > doc.pageHeight() - doc.bottomMargin();
}

void DrawRuledRows(ReportContext& report, const ReportTable& table, double rowSpacing, const QString& where) {
  PrintDocument& doc = report.doc;
  report.step(where, [&] {
    doc.setLeftIndent(0);
    doc.setRightIndent(0);
    doc.setSpaceBefore(rowSpacing);
    doc.setSpaceAfter(rowSpacing);
    doc.setTableBorder(kBorderHeaderRow);
    doc.setAlignment(kTableAlignment);
    doc.addTableRows(table.headerFormat, table.headerText, QString(), std::nullopt, std::nullopt, false);
  });
  report.step(where, [&] { doc.setTableBorder(kBorderBodyRows); });
  // Rows are counted from 1, so without group rows the even positions (second, fourth, ...) are
  // shaded. When groupRows is non-empty it needs an entry for every row, since at() throws
  // otherwise.
  for (qsizetype i = 1; i <= table.rows.size(); ++i) {
    report.step(where, [&] {
      const bool shaded = table.groupRows.empty() ? i % 2 == 0 : table.groupRows.at(static_cast<std::size_t>(i - 1));
      const bool gray = shaded && report.options().grayBars;
      doc.addTableRows(table.bodyFormat, QString(), table.rows[i - 1], std::nullopt,
                       gray ? std::optional<Rgb>(kLightGray) : std::nullopt, true);
    });
  }
  report.step(where, [&] {
    doc.setTableBorder(kBorderClosingRow);
    doc.addTableRows(table.bodyFormat, QString(), kClosingRow, std::nullopt, std::nullopt, true);
  });
}

void ReportDrawTable(ReportContext& report, const ReportTable& table, const QString& where) {
  // Returning before any step keeps a pending gReportRoomNeeded for the next table that has rows.
  if (table.rows.isEmpty()) return;
  PrintDocument& doc = report.doc;
  report.step(where, [&] {
    // Zero means no room was asked for. A request is checked once and then cleared, whether or not
    // a new page was started.
    if (report.gReportRoomNeeded != 0) {
      if (RoomRunsOut(report, report.gReportRoomNeeded)) doc.newPage();
      report.gReportRoomNeeded = 0;
    }
  });
  report.step(where, [&] {
    doc.printParagraph(QString());
    doc.printParagraph(QString());
  });
  if (!table.title.isEmpty()) report.step(where, [&] { ReportTableTitle(doc, table.title); });
  // Every row is padded by 25 twips above and below.
  DrawRuledRows(report, table, 25, where);
}
