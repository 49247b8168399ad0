/*
 * Turns one table row into drawable page items. arrangeTableCells places each cell text over its
 * format columns. The caller then sets each cell's font, and layoutTableRow fits the text with
 * TextMeasurer, either wrapped or cut to one line. The row height is spaceBefore, plus the tallest
 * cell, plus spaceAfter. Items come out relative to the row's top left: the shading first, then
 * the texts, then the rules. translateItems moves them to their place on the page.
 */
#include "table_layout.h"

#include <algorithm>

namespace printdoc {
// The loop walks the format's columns, not the texts. Missing texts become empty cells and extra
// texts are dropped. In a header row with fewer texts than columns, the last text takes the rest.
// For "<+3600|>+900|>+900|>+900;" with {"Subtest", "Scores"}, the second cell is 900 × 3 = 2700
// wide and the loop stops there. An empty text list never spans.
std::vector<TableCell> arrangeTableCells(const TableFormat& format, const QStringList& texts,
                                         bool headerRow) {
  std::vector<TableCell> cells;
  const auto columnCount = static_cast<qsizetype>(format.columns.size());
  double left = 0;
  for (qsizetype c = 0; c < columnCount; ++c) {
    const ColumnSpec& spec = format.columns[c];
    const bool spansRest = headerRow && !texts.isEmpty() && texts.size() < columnCount &&
                           c == texts.size() - 1;
    TableCell cell;
    cell.text = c < texts.size() ? texts[c] : QString();
    cell.column = static_cast<int>(c);
    cell.left = left;
    cell.width = spec.width;
    cell.align = spec.align;
    cell.wraps = spec.wraps;
    if (spansRest) {
      for (qsizetype rest = c + 1; rest < columnCount; ++rest) cell.width += format.columns[rest].width;
      cells.push_back(cell);
      break;
    }
    cells.push_back(cell);
    left += spec.width;
  }
  return cells;
}

TableRowLayout layoutTableRow(const std::vector<TableCell>& cells, const TableRowStyle& style,
                              const TextMeasurer& measurer) {
  struct CellLines {
    QStringList lines;
    LineMetrics metrics;
    double advance = 0;
  };
  std::vector<CellLines> laid;
  double textHeight = 0;
  for (const TableCell& cell : cells) {
    // The text room is the column less the padding on both sides, so a 900 column leaves 780. It
    // is clamped at 0 for columns narrower than 120.
    const double room = std::max(0.0, cell.width - 2 * kCellPadding);
    CellLines one;
    one.lines = cell.wraps ? measurer.wrap(cell.font, cell.text, room, room)
                           : QStringList{measurer.fitOneLine(cell.font, cell.text, room)};
    one.metrics = measurer.lineMetrics(cell.font);
    // The line spacing is a percentage of the font's own, so 100 keeps it and 150 gives one and a
    // half times.
    one.advance = one.metrics.lineSpacing * style.lineSpacing / 100.0;
    // The row takes the height of the cell with the most lines, at that cell's own font and
    // spacing.
    textHeight = std::max(textHeight, one.advance * one.lines.size());
    laid.push_back(one);
  }

  TableRowLayout row;
  // The rightmost cell edge is the row width. Because a spanning header cell covers the remaining
  // columns, a header row is as wide as a body row of the same total.
  for (const TableCell& cell : cells) row.width = std::max(row.width, cell.left + cell.width);
  row.height = style.spaceBefore + textHeight + style.spaceAfter;

  // The shade fills the whole row, including spaceBefore and spaceAfter, with no outline. It is
  // pushed first so it lies under the text and rules.
  if (style.shade) {
    row.items.push_back(RectShape{QRectF(0, 0, row.width, row.height),
                                  PenSpec{kBlack, 0, kPenNone},
                                  BrushSpec{*style.shade, kBrushSolid}});
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    const TableCell& cell = cells[i];
    const CellLines& one = laid[i];
    for (qsizetype k = 0; k < one.lines.size(); ++k) {
      // An empty line adds no run, but k still advances, so the lines after it keep their slots.
      if (one.lines[k].isEmpty()) continue;
      TextRun run;
      run.text = one.lines[k];
      run.width = measurer.width(cell.font, run.text);
      run.x = alignedLeft(cell.align, cell.left + kCellPadding, cell.left + cell.width - kCellPadding,
                       run.width);
      run.top = style.spaceBefore + k * one.advance;
      run.baseline = run.top + one.metrics.ascent;
      run.font = cell.font;
      run.color = cell.color;
      row.items.push_back(run);
    }
  }
  const PenSpec rulePen{kBlack, kTableRuleWidth, kPenSolid};
  // There is a line at every cell's left edge plus one at the row's right edge, so three cells
  // give four lines. Each runs the full row height, so the lines of stacked rows meet.
  if (style.rules.columnLines) {
    for (const TableCell& cell : cells) {
      row.items.push_back(LineShape{QPointF(cell.left, 0), QPointF(cell.left, row.height), rulePen});
    }
    row.items.push_back(LineShape{QPointF(row.width, 0), QPointF(row.width, row.height), rulePen});
  }
  if (style.rules.ruleAbove) {
    row.items.push_back(LineShape{QPointF(0, 0), QPointF(row.width, 0), rulePen});
  }
  if (style.rules.ruleBelow) {
    row.items.push_back(LineShape{QPointF(0, row.height), QPointF(row.width, row.height), rulePen});
  }
  return row;
}

// Text runs shift their x, top and baseline together. Lines shift both ends and rectangles shift
// whole. The last branch catches the remaining PageItem alternative, which moves by its centre.
void translateItems(std::vector<PageItem>& items, double dx, double dy) {
  const QPointF by(dx, dy);
  for (PageItem& item : items) {
    std::visit(
        [&](auto& shape) {
          using T = std::decay_t<decltype(shape)>;
          if constexpr (std::is_same_v<T, TextRun>) {
            shape.x += dx;
            shape.top += dy;
            shape.baseline += dy;
          } else if constexpr (std::is_same_v<T, LineShape>) {
            shape.from += by;
            shape.to += by;
          } else if constexpr (std::is_same_v<T, RectShape>) {
            shape.rect.translate(by);
          } else {
            shape.centre += by;
          }
        },
        item);
  }
}

}  // namespace printdoc
