#pragma once

// What a laid-out page holds: text runs and shapes at fixed places, in twips
// from the page's top left corner, drawn in the order they were added.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <variant>
#include <vector>

#include "codes.h"
#include "fonts.h"
#include "rgb.h"

namespace printdoc {

struct PageSize {
  double width = 0;   // twips
  double height = 0;  // twips
  static constexpr PageSize letter() { return {12240, 15840}; }
  static constexpr PageSize a4() { return {11906, 16838}; }
  friend bool operator==(const PageSize&, const PageSize&) = default;
};

struct PenSpec {
  Rgb color = kBlack;
  double width = 10;  // twips; drawn at least one device pixel wide
  int style = kPenSolid;
};

struct BrushSpec {
  Rgb color = kWhite;
  int style = kBrushSolid;
};

// One line of text.
struct TextRun {
  QString text;
  double x = 0;         // left edge
  double top = 0;       // top of the line
  double baseline = 0;  // where the glyphs stand
  double width = 0;     // measured advance, blanks included
  FontSpec font;
  Rgb color = kBlack;
};

struct LineShape {
  QPointF from;
  QPointF to;
  PenSpec pen;
};

struct RectShape {
  QRectF rect;
  PenSpec pen;
  BrushSpec brush;
};

struct CircleShape {
  QPointF centre;
  double radius = 0;
  PenSpec pen;
  BrushSpec brush;
};

using PageItem = std::variant<TextRun, LineShape, RectShape, CircleShape>;

struct Page {
  PageSize size;
  std::vector<PageItem> items;
};

}  // namespace printdoc
