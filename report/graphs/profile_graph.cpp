#include "profile_graph.h"

#include <optional>

#include "graph_drawing.h"
#include "report_context.h"
#include "report_page.h"

using namespace printdoc;

namespace {

void PrintTitle(ReportContext& report, const QString& title) {
  PrintDocument& doc = report.doc;
  doc.newPage();
  doc.printParagraph(QStringLiteral(" "));
  doc.printParagraph(QStringLiteral(" "));
  doc.setLeftIndent(0);
  doc.setFontBold(true);
  doc.setFontItalic(true);
  doc.setFontSize(14);
  doc.setAlignment(kTitleAlignment);
  doc.printParagraph(title);
  doc.printParagraph(QStringLiteral(" "));
  doc.printParagraph(QStringLiteral(" "));
  doc.setTextColor(kBlack);
  ReportResetFont(doc);
}

}  // namespace

void DrawProfileGraph(ReportContext& report, const ProfileGraph& graph) {
  PrintDocument& doc = report.doc;
  const QString& where = graph.where;
  report.step(where, [&] { PrintTitle(report, graph.title); });

  PlotBox box{.width = graph.width, .height = graph.height};
  report.step(where, [&] {
    box.left = static_cast<float>(doc.currentX()) + 360;
    box.top = static_cast<float>(doc.currentY());
  });

  // The scores; a missing one has no mark.
  std::vector<std::optional<ScoreMark>> marks(graph.plotted.size());
  std::vector<QString> scores(graph.plotted.size());
  for (std::size_t i = 0; i < graph.plotted.size(); ++i) {
    report.step(where, [&] {
      const GraphMark& plotted = graph.plotted[i];
      scores[i] = report.text(where, graph.scoreGetter, {plotted.source});
      if (scores[i].isEmpty()) return;
      const float standardError = LeadingDecimal(report.text(where, graph.semGetter, {plotted.source}));
      marks[i] = MarkFor(box, graph.marks, box.left + plotted.x, LeadingDecimal(scores[i]), standardError);
    });
  }

  report.step(where, [&] {
    doc.printParagraph(QStringLiteral(" "));
    doc.setAlignment(kTableAlignment);
    ReportResetFont(doc);
  });
  if (report.options().graphBands) {
    report.step(where, [&] {
      if (graph.compositeScale) {
        ReportGraphBandsComposite(doc, box.left, box.top, box.width, box.height);
      } else {
        ReportGraphBandsScaled(doc, box.left, box.top, box.width, box.height);
      }
    });
  }
  report.step(where, [&] { DrawGraphBox(doc, box); });
  for (const GridLine& line : graph.grid) {
    report.step(where, [&] {
      doc.drawLine(box.left + line.x1, box.top + line.y1, box.left + line.x2, box.top + line.y2);
    });
  }
  for (std::size_t i = 0; i + 1 < marks.size(); ++i) {
    if (!marks[i] || !marks[i + 1] || graph.plotted[i].group != graph.plotted[i + 1].group) continue;
    report.step(where, [&] { DrawJoin(doc, *marks[i], *marks[i + 1]); });
  }
  for (const std::optional<ScoreMark>& mark : marks) {
    if (mark) report.step(where, [&] { DrawMarkWithBar(doc, *mark); });
  }

  report.step(where, [&] {
    doc.setFontBold(true);
    for (const GraphMark& plotted : graph.plotted) {
      const QString abbreviation = QLatin1String(plotted.abbreviation);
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
      float x = box.left + graph.plotted[static_cast<std::size_t>(caption.mark)].x + caption.dx;
      if (caption.centred) x -= static_cast<float>(doc.measureText(text).width) / 2;
      PrintAt(doc, x, box.bottom() + 360, text);
      PrintAt(doc, x, box.top - 600, text);
    });
  }

  report.step(where, [&] {
    ReportResetFont(doc);
    doc.setFontSize(10);
  });
  for (const LegendColumn& column : graph.legend) {
    report.step(where, [&] { doc.setCurrentY(box.bottom() + 1440); });
    for (const LegendLine& line : column.lines) {
      report.step(where, [&] {
        const QString score = line.source < 0 ? QString() : report.text(where, graph.scoreGetter, {line.source});
        doc.setCurrentX(box.left + column.x);
        doc.printParagraph(QLatin1String(line.text) + ReportParenthesize(score));
      });
    }
  }
  report.step(where, [&] { ReportResetFont(doc); });
}
