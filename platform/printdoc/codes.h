#pragma once

// The numeric codes that callers pass for alignment, table borders, pens and
// brushes, and what each one does.

namespace printdoc {

enum class HorizontalAlign { Left, Centre, Right };

// Alignment codes run from 0 to 8. The code modulo 3 chooses the horizontal
// placement: 0 left, 1 centred, 2 right; so 0, 3 and 6 are left and 7 is
// centred. The three groups 0-2, 3-5 and 6-8 place text alike: the top of the
// line is at the current y whatever the code. Centred and right text is placed
// between the line start and the right margin (less the right indent), and so
// is a table row.
inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignCentre = 7;
HorizontalAlign horizontalAlignFor(int alignmentCode);  // throws DocumentError

// The left edge of something width wide placed between left and right.
double alignedLeft(HorizontalAlign align, double left, double right, double width);

// Which rules a table row gets from the border style in force when it is added.
struct TableRules {
  bool columnLines = false;  // a line at the left and right of every cell
  bool ruleAbove = false;    // across the row, at its top
  bool ruleBelow = false;    // across the row, at its bottom
};

// Border styles: 0 none; 6 for a header row (column lines, a rule above and one
// below); 5 for body rows (column lines); 2 for the closing row (column lines
// and a rule below). Header, body rows and closing row together make a ruled box.
inline constexpr int kBorderNone = 0;
inline constexpr int kBorderClosingRow = 2;
inline constexpr int kBorderBodyRows = 5;
inline constexpr int kBorderHeaderRow = 6;
TableRules tableRulesFor(int borderStyle);  // throws DocumentError

// Pen styles: 0 solid, 2 dotted, 5 none (shapes get no outline).
inline constexpr int kPenSolid = 0;
inline constexpr int kPenDotted = 2;
inline constexpr int kPenNone = 5;
void checkPenStyle(int penStyle);  // throws DocumentError

// Brush styles: 0 solid fill in the brush colour, 1 hollow (no fill).
inline constexpr int kBrushSolid = 0;
inline constexpr int kBrushHollow = 1;
void checkBrushStyle(int brushStyle);  // throws DocumentError

}  // namespace printdoc
