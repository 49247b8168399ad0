/*
 * Draws the parts of a profile graph onto a PrintDocument: gray bands, the plotting box, joins
 * between marks, marks with their error bars, and text at given places. Each function sets the pen
 * and brush it needs and leaves them as set, so later drawing inherits that state. DrawGraphBox,
 * for example, ends with a dotted pen for the grid lines drawn after it.
 */
#include "graph_drawing.h"

#include "codes.h"
#include "print_document.h"

using namespace printdoc;

namespace {

// Labels at explicit places are placed by their left edge.
constexpr int kLabelAlignment = 0;

}  // namespace

void FillGray(PrintDocument& doc, const std::vector<QRectF>& areas) {
  doc.setBrushColor(kLightGray);
  doc.setBrushStyle(kBrushSolid);
  doc.setPenStyle(kPenNone);
  // drawRectangle gets two corners (left, top, right, bottom), not a width and height.
  for (const QRectF& area : areas) doc.drawRectangle(area.left(), area.top(), area.right(), area.bottom());
}

void ReportGraphBandsComposite(PrintDocument& doc, float left, float top, float width, float height) {
  FillGray(doc, CompositeBands({left, top, width, height}));
}

void ReportGraphBandsScaled(PrintDocument& doc, float left, float top, float width, float height) {
  FillGray(doc, ScaledBands({left, top, width, height}));
}

void DrawGraphBox(PrintDocument& doc, const PlotBox& box) {
  doc.setAlignment(kLabelAlignment);
  doc.setBrushStyle(kBrushHollow);
  doc.setPenWidth(1);
  doc.setPenStyle(kPenSolid);
  doc.drawRectangle(box.left, box.top, box.right(), box.bottom());
  doc.setPenStyle(kPenDotted);
}

void DrawJoin(PrintDocument& doc, const ScoreMark& from, const ScoreMark& to) {
  doc.setPenStyle(kPenSolid);
  // A 30-twip pen makes the joins thick next to the 1-twip bars drawn by DrawMarkWithBar.
  doc.setPenWidth(30);
  doc.drawLine(from.x, from.y, to.x, to.y);
}

void DrawMarkWithBar(PrintDocument& doc, const ScoreMark& mark) {
  doc.setPenStyle(kPenSolid);
  doc.setPenWidth(1);
  doc.drawLine(mark.x, mark.upper, mark.x, mark.lower);
  // Caps are 200 twips wide and the tick at the score 80. On a clipped side MarkFor already set
  // the bar's end to the mark's y and turned the cap off.
  if (mark.upperCap) doc.drawLine(mark.x - 100, mark.upper, mark.x + 100, mark.upper);
  doc.drawLine(mark.x - 40, mark.y, mark.x + 40, mark.y);
  if (mark.lowerCap) doc.drawLine(mark.x - 100, mark.lower, mark.x + 100, mark.lower);
}

void DrawAxisNumbers(PrintDocument& doc, const std::vector<AxisLabel>& labels) {
  for (const AxisLabel& label : labels) PrintAt(doc, label.x, label.top, label.text);
}

void PrintAt(PrintDocument& doc, float x, float y, const QString& text) {
  doc.setCurrentX(x);
  doc.setCurrentY(y);
  doc.printParagraph(text);
}

void PrintCentred(PrintDocument& doc, float centre, float y, const QString& text) {
  // The width is measured in the current font, so the font must be set before calling.
  PrintAt(doc, centre - TextWidth(doc, text) / 2, y, text);
}

float TextWidth(const PrintDocument& doc, const QString& text) { return static_cast<float>(doc.measureText(text).width); }
