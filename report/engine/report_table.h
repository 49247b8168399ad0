#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

class ReportContext;

// A cell of a table row: a text followed by a run of blanks.
struct RowCell {
  QString text;
  int blanks = 0;
};

// A row in the document's row syntax: each cell's text and blanks, "|"
// between cells, ";" at the end.
QString RowText(std::initializer_list<RowCell> cells);
QString RowText(const std::vector<RowCell>& cells);

// The closing row that ends every ruled table.
inline const QString kClosingRow = QStringLiteral("  |  |  ;");

// One ruled table of the report.
struct ReportTable {
  QString headerFormat;
  QString bodyFormat;
  QString headerText;
  QString title;     // "" for none
  QStringList rows;  // body rows in row syntax
  // Rows (by position in `rows`) that head a group of rows. When set, gray
  // bars shade these rows alone instead of every second row.
  std::vector<bool> groupRows = {};
};

// Draws a table: nothing at all when it has no rows (the room asked for
// stays); otherwise a new page first when the room asked for
// (gReportRoomNeeded) does not fit below the current position, two empty
// paragraphs, the title, and the ruled box of header, body rows (gray on
// every second row, or on the group rows, when gray bars are on) and closing
// row. A failed step is warned of with `where` (" in ReportDrawTable" unless
// the writer draws the table as its own).
void ReportDrawTable(ReportContext& report, const ReportTable& table,
                     const QString& where = QStringLiteral(" in ReportDrawTable"));

// The ruled box alone: header row, body rows and closing row, each row padded
// by `rowSpacing` twips above and below its text.
void DrawRuledRows(ReportContext& report, const ReportTable& table, double rowSpacing, const QString& where);

// True when `room` twips do not fit between the current position and the
// foot of the text area.
bool RoomRunsOut(const ReportContext& report, int room);
