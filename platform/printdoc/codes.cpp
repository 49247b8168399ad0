/*
 * Turns the numeric alignment, border, pen and brush codes into layout choices, or just validates
 * them. Any code outside the accepted set throws DocumentError, with the offending value in its
 * message.
 */
#include "codes.h"

#include <array>
#include <utility>

#include "document_error.h"

namespace printdoc {

HorizontalAlign horizontalAlignFor(int alignmentCode) {
  if (alignmentCode < 0 || alignmentCode > 8) {
    throw DocumentError(QStringLiteral("Alignment code %1 is not one of 0 to 8.").arg(alignmentCode));
  }
  static constexpr std::array<HorizontalAlign, 3> kByColumn = {
      HorizontalAlign::Left, HorizontalAlign::Centre, HorizontalAlign::Right};
  // Only the column within each group of three counts: code 7 gives 7 % 3 = 1, which is centred.
  return kByColumn[alignmentCode % 3];
}

double alignedLeft(HorizontalAlign align, double left, double right, double width) {
  switch (align) {
    // Example: left 1000, right 5000, width 2000 gives 1000 + (4000 − 2000) / 2 = 2000. A width
    // wider than the space gives an x left of left.
    case HorizontalAlign::Centre: return left + (right - left - width) / 2;
    case HorizontalAlign::Right: return right - width;
    case HorizontalAlign::Left: break;
  }
  return left;
}

TableRules tableRulesFor(int borderStyle) {
  static constexpr std::array<std::pair<int, TableRules>, 4> kRules = {{
      {kBorderNone, {false, false, false}},
      {kBorderClosingRow, {true, false, true}},
      {kBorderBodyRows, {true, false, false}},
      {kBorderHeaderRow, {true, true, true}},
  }};
  // A linear scan of the four known styles; any other value, such as 1 or 3, falls through to the
  // throw.
  for (const auto& [style, rules] : kRules) {
    if (style == borderStyle) return rules;
  }
  throw DocumentError(
      QStringLiteral("Table border style %1 is not one of 0, 2, 5 and 6.").arg(borderStyle));
}

void checkPenStyle(int penStyle) {
  if (penStyle != kPenSolid && penStyle != kPenDotted && penStyle != kPenNone) {
    throw DocumentError(QStringLiteral("Pen style %1 is not one of 0, 2 and 5.").arg(penStyle));
  }
}

void checkBrushStyle(int brushStyle) {
  if (brushStyle != kBrushSolid && brushStyle != kBrushHollow) {
    throw DocumentError(QStringLiteral("Brush style %1 is not 0 or 1.").arg(brushStyle));
  }
}

}  // namespace printdoc
