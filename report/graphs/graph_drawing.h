#pragma once

#include <vector>

#include "graph_geometry.h"

namespace printdoc {
class PrintDocument;
}

// Drawing the parts of a profile graph into the document.

// The gray qualitative bands of each scale across the box; they leave brush
// and pen as they set them (light gray, solid, no outline).
void ReportGraphBandsComposite(printdoc::PrintDocument& doc, float left, float top, float width, float height);
void ReportGraphBandsScaled(printdoc::PrintDocument& doc, float left, float top, float width, float height);

// Light gray areas without outline; brush and pen stay so.
void FillGray(printdoc::PrintDocument& doc, const std::vector<QRectF>& areas);

// The plotting box, thin and hollow; the pen is then dotted for grid lines.
void DrawGraphBox(printdoc::PrintDocument& doc, const PlotBox& box);

// A thick solid line joining two neighbouring marks.
void DrawJoin(printdoc::PrintDocument& doc, const ScoreMark& from, const ScoreMark& to);

// A mark with its bar: the bar, the upper cap, the tick and the lower cap.
void DrawMarkWithBar(printdoc::PrintDocument& doc, const ScoreMark& mark);

// The numbers along the left edge, each a paragraph at its place.
void DrawAxisNumbers(printdoc::PrintDocument& doc, const std::vector<AxisLabel>& labels);

// A text printed as a paragraph with its top left corner at (x, y).
void PrintAt(printdoc::PrintDocument& doc, float x, float y, const QString& text);
// The same text centred on x.
void PrintCentred(printdoc::PrintDocument& doc, float centre, float y, const QString& text);
// A text's width in the current font.
float TextWidth(const printdoc::PrintDocument& doc, const QString& text);
