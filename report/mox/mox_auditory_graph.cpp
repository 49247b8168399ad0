// The percentiles of the four auditory process composites on a page of their
// own: one column a composite, each percentile a circle with a cross.

#include <QStringList>

#include "codes.h"
#include "graph_drawing.h"
#include "mox_layout.h"
#include "mox_sections.h"
#include "profile_graph.h"
#include "report_context.h"
#include "report_page.h"

using namespace printdoc;

namespace {

constexpr float kColumnWidth = 1440;
constexpr float kBoxSize = 5760;
constexpr float kCircleRadius = 100;
// The top of the "Percentile Scores" heading above the box.
constexpr float kHeadingAbove = 1080;

// A column's headings (the same above and below the box) and where its
// percentile goes under the lower heading.
struct CompositeColumn {
  QStringList heading;
  float percentileTop;  // below the box's bottom
};

const std::array<CompositeColumn, kMoxAuditoryCompositeCount>& Columns() {
  static const std::array<CompositeColumn, kMoxAuditoryCompositeCount> columns = {{
      {{"Single-Trial", "Learning"}, 540},
      {{"Learning", "Slope"}, 540},
      {{"Retention"}, 340},
      {{"Retrieval"}, 340},
  }};
  return columns;
}

constexpr float ColumnCentre(int column) { return kColumnWidth / 2 + static_cast<float>(column) * kColumnWidth; }

}  // namespace

void ReportMoxGraphAuditoryComposites(ReportContext& report) {
  const QString where = QStringLiteral(" in ReportMoxGraphAuditoryComposites!");
  PrintDocument& doc = report.doc;
  // The indented title block puts this narrower box under the middle of the other graphs' boxes.
  // Its heading stands 1080 above the box, further than the title block reaches: the box goes
  // down so that the heading clears the title.
  const PlotBox box = OpenGraphPage(report, where, QStringLiteral("Graph of MOX-III Auditory Composite Scores"),
                                    GraphTitleBlock::kIndentedBox, kBoxSize, kBoxSize, kHeadingAbove);
  if (report.options().graphBands) {
    // Gray strips shade the first and third columns; this graph has no qualitative bands.
    report.step(where, [&] {
      FillGray(doc, {QRectF(QPointF(box.left, box.top), QPointF(box.left + kColumnWidth, box.bottom())),
                     QRectF(QPointF(box.left + 2 * kColumnWidth, box.top),
                            QPointF(box.left + 3 * kColumnWidth, box.bottom()))});
    });
  }
  report.step(where, [&] {
    DrawGraphBox(doc, box);
    doc.drawLine(box.left, box.top + kBoxSize / 2, box.right(), box.top + kBoxSize / 2);
  });

  std::array<QString, kMoxAuditoryCompositeCount> percentiles;
  for (int column = 0; column < kMoxAuditoryCompositeCount; ++column) {
    report.step(where, [&] {
      QString& percentile = percentiles[static_cast<std::size_t>(column)];
      percentile = report.text(where, "GetMoxAuditoryCompositePercentile", {column});
      if (percentile.isEmpty()) return;
      const float x = box.left + ColumnCentre(column);
      const float y = PercentileY(box, LeadingDecimal(percentile));
      doc.setPenStyle(kPenSolid);
      // Light gray whatever was drawn before, with or without the strips.
      doc.setBrushColor(kLightGray);
      doc.setBrushStyle(kBrushSolid);
      doc.drawCircle(x, y, kCircleRadius);
      doc.drawLine(x, y - kCircleRadius, x, y + kCircleRadius);
      doc.drawLine(x - kCircleRadius, y, x + kCircleRadius, y);
    });
  }

  report.step(where, [&] {
    doc.setFontBold(true);
    doc.setFontSize(14);
    const QString heading = QStringLiteral("Percentile Scores");
    PrintCentred(doc, box.left + ColumnCentre(1) + 360, box.top - kHeadingAbove, heading);
  });
  report.step(where, [&] { doc.setFontSize(12); });
  for (int column = 0; column < kMoxAuditoryCompositeCount; ++column) {
    report.step(where, [&] {
      const CompositeColumn& composite = Columns()[static_cast<std::size_t>(column)];
      const float centre = box.left + ColumnCentre(column);
      // One-line headings take the lower line above the box and the upper one below it.
      const qsizetype lines = composite.heading.size();
      for (qsizetype line = 0; line < lines; ++line) {
        const float step = static_cast<float>(line) * 200;
        PrintCentred(doc, centre, box.top - 300 - static_cast<float>(lines - 1) * 200 + step, composite.heading[line]);
        PrintCentred(doc, centre, box.bottom() + 40 + step, composite.heading[line]);
      }
      const QString& percentile = percentiles[static_cast<std::size_t>(column)];
      if (!percentile.isEmpty()) {
        PrintCentred(doc, centre, box.bottom() + composite.percentileTop, u'(' + percentile + u')');
      }
    });
  }
  report.step(where, [&] { DrawAxisNumbers(doc, PercentileAxisLabels(box)); });
  report.step(where, [&] {
    doc.setLeftIndent(0);
    doc.setCurrentX(box.left);
    doc.setCurrentY(box.bottom() + 1440);
    doc.printParagraph(QStringLiteral(" "));
    ReportResetFont(doc);
  });
}
