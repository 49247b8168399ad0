#pragma once

// Lays out one table row: which cells cover which columns, how tall the row is,
// and the text runs, shading and rules it draws, relative to its top left corner.

#include <QStringList>
#include <optional>
#include <vector>

#include "codes.h"
#include "page.h"
#include "table_format.h"
#include "text_measurer.h"

namespace printdoc {

// Blank space between a cell's text and its column lines.
inline constexpr double kCellPadding = 60;
// Table rules are black and this wide.
inline constexpr double kTableRuleWidth = 10;

struct TableCell {
  QString text;
  int column = 0;     // the first format column it covers
  double left = 0;    // from the row's left edge
  double width = 0;   // of all the columns it covers
  HorizontalAlign align = HorizontalAlign::Left;
  bool wraps = false;
  FontSpec font;      // set by the caller before layout
  Rgb color = kBlack;
};

// One cell per format column. A header row with fewer texts than columns spans
// its last text over the remaining columns; a body row gets empty cells; texts
// beyond the columns are dropped.
std::vector<TableCell> arrangeTableCells(const TableFormat& format, const QStringList& texts,
                                         bool headerRow);

struct TableRowStyle {
  double spaceBefore = 0;  // inside the row, above the text
  double spaceAfter = 0;   // inside the row, below the text
  int lineSpacing = 100;
  TableRules rules;
  std::optional<Rgb> shade;
};

struct TableRowLayout {
  double width = 0;
  double height = 0;
  std::vector<PageItem> items;  // shading, then texts, then rules
};

TableRowLayout layoutTableRow(const std::vector<TableCell>& cells, const TableRowStyle& style,
                              const TextMeasurer& measurer);

// Moves items by (dx, dy).
void translateItems(std::vector<PageItem>& items, double dx, double dy);

}  // namespace printdoc
