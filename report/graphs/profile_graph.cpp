/*
 * Draws a profile graph page in a fixed series of steps. OpenGraphPage starts a new page with the
 * title and returns the plotting box, and PlaceMarks reads each plotted score and its standard
 * error into marks. DrawGraphFrame paints the bands, box and grid, DrawMarks joins and draws the
 * marks, and PrintLegend writes the legend columns below the box. DrawProfileGraph runs these in
 * that order, so marks are read before the frame but drawn after it, over the bands and grid. Each
 * piece of document work is a report.step tagged with the graph's `where`.
 */
#include "profile_graph.h"

#include <algorithm>

#include "graph_drawing.h"
#include "report_context.h"
#include "report_page.h"

using namespace printdoc;

PlotBox OpenGraphPage(ReportContext& report, const QString& where, const QString& title, GraphTitleBlock block,
                      float width, float height, float headroom) {
  PrintDocument& doc = report.doc;
  PlotBox box{.width = width, .height = height};
  float titleFoot = 0;
  // The box's left edge is 360 twips right of the current x. Its top is the further down of the
  // current y and the title's foot plus headroom.
  const auto placeBox = [&] {
    box.left = static_cast<float>(doc.currentX()) + 360;
    box.top = std::max(static_cast<float>(doc.currentY()), titleFoot + headroom);
  };
  report.step(where, [&] {
    doc.newPage();
    doc.printParagraph(QStringLiteral(" "));
    doc.printParagraph(QStringLiteral(" "));
    doc.setLeftIndent(0);
    doc.setFontBold(true);
    doc.setFontItalic(true);
    doc.setFontSize(14);
    doc.setAlignment(kTitleAlignment);
    doc.printParagraph(title);
    // Recorded after the title so placeBox can keep the headroom below it; if the step stops
    // before this line, titleFoot stays 0.
    titleFoot = static_cast<float>(doc.currentY());
  });
  report.step(where, [&] {
    // The layouts differ in the blank lines and font resets around the box. Only kIndentedBox sets
    // a 1440 indent and prints a blank line before the box is placed.
    switch (block) {
      case GraphTitleBlock::kTwoBlankLines:
        doc.printParagraph(QStringLiteral(" "));
        doc.printParagraph(QStringLiteral(" "));
        doc.setTextColor(kBlack);
        ReportResetFont(doc);
        placeBox();
        doc.printParagraph(QStringLiteral(" "));
        doc.setAlignment(kTableAlignment);
        ReportResetFont(doc);
        break;
      case GraphTitleBlock::kOneBlankLine:
        doc.printParagraph(QStringLiteral(" "));
        doc.setFontItalic(false);
        placeBox();
        doc.printParagraph(QStringLiteral(" "));
        doc.setAlignment(kTableAlignment);
        doc.setTextColor(kBlack);
        ReportResetFont(doc);
        break;
      case GraphTitleBlock::kIndentedBox:
        doc.printParagraph(QStringLiteral(" "));
        doc.printParagraph(QStringLiteral(" "));
        doc.setTextColor(kBlack);
        ReportResetFont(doc);
        doc.setLeftIndent(1440);
        doc.printParagraph(QStringLiteral(" "));
        placeBox();
        doc.setAlignment(kTableAlignment);
        ReportResetFont(doc);
        break;
    }
  });
  return box;
}

std::vector<std::optional<ScoreMark>> PlaceMarks(ReportContext& report, const QString& where, const PlotBox& box,
                                                 const GraphScale& scale, std::span<const GraphMark> plotted,
                                                 std::string_view scoreGetter, std::string_view semGetter) {
  std::vector<std::optional<ScoreMark>> marks(plotted.size());
  for (std::size_t i = 0; i < plotted.size(); ++i) {
    report.step(where, [&] {
      const QString score = report.text(where, scoreGetter, {plotted[i].source});
      // An empty score leaves this mark as nullopt, so it gets no bar and breaks the joins on both
      // sides. The standard error is read only when a score exists.
      if (score.isEmpty()) return;
      const float standardError = LeadingDecimal(report.text(where, semGetter, {plotted[i].source}));
      // The plotted x is an offset from the box's left edge.
      marks[i] = MarkFor(box, scale, box.left + plotted[i].x, LeadingDecimal(score), standardError);
    });
  }
  return marks;
}

void DrawGraphFrame(ReportContext& report, const QString& where, const PlotBox& box, bool compositeScale,
                    std::span<const GridLine> grid) {
  PrintDocument& doc = report.doc;
  // Bands are drawn only when the option is on, and before the box, so the outline lies over them.
  if (report.options().graphBands) {
    report.step(where, [&] {
      if (compositeScale) {
        ReportGraphBandsComposite(doc, box.left, box.top, box.width, box.height);
      } else {
        ReportGraphBandsScaled(doc, box.left, box.top, box.width, box.height);
      }
    });
  }
  report.step(where, [&] { DrawGraphBox(doc, box); });
  for (const GridLine& line : grid) {
    report.step(where, [&] {
      // Grid coordinates are offsets from the box's top left corner, drawn with the dotted pen
      // DrawGraphBox left.
      doc.drawLine(box.left + line.x1, box.top + line.y1, box.left + line.x2, box.top + line.y2);
    });
  }
}

void DrawMarks(ReportContext& report, const QString& where, std::span<const GraphMark> plotted,
               const std::vector<std::optional<ScoreMark>>& marks) {
  // Joins are drawn first, so bars and ticks land on top. A join needs marks on both neighbours in
  // the same group, so a missing score or a change of group breaks the line.
  for (std::size_t i = 0; i + 1 < marks.size(); ++i) {
    if (!marks[i] || !marks[i + 1] || plotted[i].group != plotted[i + 1].group) continue;
    report.step(where, [&] { DrawJoin(report.doc, *marks[i], *marks[i + 1]); });
  }
  for (const std::optional<ScoreMark>& mark : marks) {
    if (mark) report.step(where, [&] { DrawMarkWithBar(report.doc, *mark); });
  }
}

void PrintLegend(ReportContext& report, const QString& where, const PlotBox& box, float top,
                 std::span<const LegendColumn> legend, std::string_view scoreGetter) {
  PrintDocument& doc = report.doc;
  report.step(where, [&] {
    ReportResetFont(doc);
    doc.setFontSize(10);
  });
  for (const LegendColumn& column : legend) {
    // Every column restarts at `top` below the box; its lines then print as successive paragraphs
    // at the column's x.
    report.step(where, [&] { doc.setCurrentY(box.bottom() + top); });
    for (const LegendLine& line : column.lines) {
      report.step(where, [&] {
        // A negative source marks a legend line with no score, printed without parentheses.
        const QString score = line.source < 0 ? QString() : report.text(where, scoreGetter, {line.source});
        doc.setCurrentX(box.left + column.x);
        doc.printParagraph(QLatin1String(line.text) + ReportParenthesize(score));
      });
    }
  }
  report.step(where, [&] { ReportResetFont(doc); });
}

void DrawProfileGraph(ReportContext& report, const ProfileGraph& graph) {
  PrintDocument& doc = report.doc;
  const QString& where = graph.where;
  const PlotBox box =
      OpenGraphPage(report, where, graph.title, GraphTitleBlock::kTwoBlankLines, graph.width, graph.height);
  const std::vector<std::optional<ScoreMark>> marks =
      PlaceMarks(report, where, box, graph.marks, graph.plotted, graph.scoreGetter, graph.semGetter);
  DrawGraphFrame(report, where, box, graph.compositeScale, graph.grid);
  DrawMarks(report, where, graph.plotted, marks);

  report.step(where, [&] {
    doc.setFontBold(true);
    for (const GraphMark& plotted : graph.plotted) {
      const QString abbreviation = QLatin1String(plotted.abbreviation);
      // Each abbreviation is printed twice, 300 above the box and 40 below it, 40 twips left of
      // its mark's x.
      PrintAt(doc, box.left + plotted.x - 40, box.top - 300, abbreviation);
      PrintAt(doc, box.left + plotted.x - 40, box.bottom() + 40, abbreviation);
    }
  });
  report.step(where, [&] {
    DrawAxisNumbers(doc, graph.compositeScale ? CompositeAxisLabels(box) : ScaledAxisLabels(box));
  });
  for (const GraphCaption& caption : graph.captions) {
    report.step(where, [&] {
      const QString text = QLatin1String(caption.text);
      // caption.mark indexes graph.plotted and must be in range. Centred captions are shifted left
      // by half their width measured in the current font.
      float x = box.left + graph.plotted[static_cast<std::size_t>(caption.mark)].x + caption.dx;
      if (caption.centred) x -= static_cast<float>(doc.measureText(text).width) / 2;
      // Captions go 360 below and 600 above the box, further out than the abbreviations.
      PrintAt(doc, x, box.bottom() + 360, text);
      PrintAt(doc, x, box.top - 600, text);
    });
  }
  // The legend's columns start 1440 twips below the box's bottom edge.
  PrintLegend(report, where, box, 1440, graph.legend, graph.scoreGetter);
}
