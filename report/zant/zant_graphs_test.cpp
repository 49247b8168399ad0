/*
 * Checks the three ZANT graph entry points against a RecordedReport, whose fake holds the scores
 * and options and whose document records every print and draw call. Each test builds a fresh
 * RecordedReport, changes a few fake scores or options, runs one graph, and then inspects the
 * printed texts, the call log, the rectangles, or the lines that JoiningLines picks out. Together
 * the tests pin down the legend texts with their exact blanks, the page start and title, the band
 * rectangles, where joining lines stop, and the coordinates of one mark's error bar.
 */
#include <gtest/gtest.h>

#include "qt_test_app.h"
#include "recorded_report.h"
#include "zant_sections.h"

namespace {

using printdoc::RecordedCall;

// Blanking composite 0's score removes its joining lines and its legend score. Its abbreviation
// still prints twice, and its legend line keeps its text without a bracketed score.
TEST(ZantGraphs, AGapKeepsTheAbbreviationAndTheLegendLine) {
  RecordedReport recorded;
  recorded.fake.scores.setText("GetZantCompositeIQIndex", {0}, QString());
  ReportZantGraphIqAndIndexScores(recorded.report);
  const QStringList texts = recorded.doc.printedTexts();
  EXPECT_EQ(texts.count(QStringLiteral("VIQ")), 2);
  EXPECT_TRUE(texts.contains(QStringLiteral("VIQ    Verbal IQ")));
  EXPECT_TRUE(texts.contains(QStringLiteral("PIQ    Performance IQ (97)")));
  EXPECT_TRUE(texts.contains(QStringLiteral("POI     Perceptual Organization Index (94)")));
  // PIQ-FSIQ, VCI-POI, POI-WMI, WMI-PSI: nothing to or from VIQ, nothing between FSIQ and VCI.
  EXPECT_EQ(JoiningLines(recorded.doc).size(), 4);
}

// The graph opens a new page and prints two blank texts on each side of the title; the scale
// labels are matched with their exact padding.
TEST(ZantGraphs, TheIqGraphStandsOnItsOwnPageUnderItsTitle) {
  RecordedReport recorded;
  ReportZantGraphIqAndIndexScores(recorded.report);
  const QStringList log = recorded.doc.log();
  EXPECT_EQ(log.first(), QStringLiteral("newPage()"));
  EXPECT_EQ(recorded.doc.printedTexts().mid(0, 5),
            (QStringList{" ", " ", "Graph of ZANT-III IQ and Index Scores", " ", " "}));
  EXPECT_EQ(recorded.doc.printedTexts().count(QStringLiteral("IQ Scores")), 2);
  EXPECT_EQ(recorded.doc.printedTexts().count(QStringLiteral(" 155")), 1);
  EXPECT_EQ(recorded.doc.printedTexts().count(QStringLiteral(" 95  ")), 1);
}

// With bands on, four rectangles are drawn and the last is the box. With bands off only the box
// remains, and every drawn line is the same.
TEST(ZantGraphs, BandsOffLeaveEverythingElseAsItWas) {
  const auto shapes = [](bool bands) {
    RecordedReport recorded;
    recorded.fake.inputs.options.graphBands = bands;
    ReportZantGraphSubtestByScale(recorded.report);
    QStringList rectangles;
    QStringList lines;
    for (const RecordedCall& call : recorded.doc.calls()) {
      if (call.operation == u"drawRectangle") rectangles << call.arguments.join(u',');
      if (call.operation == u"drawLine") lines << call.arguments.join(u',');
    }
    return std::pair{rectangles, lines};
  };
  const auto [withBands, linesWithBands] = shapes(true);
  const auto [withoutBands, linesWithout] = shapes(false);
  EXPECT_EQ(withBands.size(), 4);
  ASSERT_EQ(withoutBands.size(), 1);
  EXPECT_EQ(withoutBands.front(), withBands.back()) << "the box";
  EXPECT_EQ(linesWithout, linesWithBands);
}

// Each group contributes its member count minus one, so the totals hold only if no line links the
// last mark of one group to the first mark of the next.
TEST(ZantGraphs, NoJoinAcrossScalesOrIndexGroups) {
  const struct {
    void (*graph)(ReportContext&);
    int joins;
  } cases[] = {
      {ReportZantGraphSubtestByScale, 6 + 6},        // verbal 7, performance 7
      {ReportZantGraphSubtestByIndex, 2 + 2 + 2 + 1},  // VCI 3, WMI 3, POI 3, PSI 2
  };
  for (const auto& c : cases) {
    RecordedReport recorded;
    c.graph(recorded.report);
    EXPECT_EQ(JoiningLines(recorded.doc).size(), c.joins);
  }
}

TEST(ZantGraphs, TheIndexGraphLegendKeepsItsOwnBlanks) {
  RecordedReport recorded;
  recorded.fake.scores.setText("GetZantScaledScore", {14}, QString());
  ReportZantGraphSubtestByIndex(recorded.report);
  const QStringList texts = recorded.doc.printedTexts();
  const qsizetype first = texts.indexOf(QStringLiteral("V    Vocabulary (12)"));
  // The legend must be found after the first text, and everything from it onward is then compared,
  // so the legend must be the last 18 texts printed.
  ASSERT_GT(first, 0);
  EXPECT_EQ(texts.mid(first),
            (QStringList{"V    Vocabulary (12)", "S     Similarities (11)", "A    Arithmetic (10)", "DS  Digit Span (9)",
                         "I     Information (13)", "C    Comprehension", "LN  Letter-Number Sequencing (9)",
                         "PC   Picture Completion (9)", "CD   Digit Symbol-Coding (7)", "BD   Block Design (10)",
                         "MR   Matrix Reasoning (10)", "PA   Picture Arrangement (9)", "SS     Symbol Search (8)",
                         "OA   Object Assembly (10)", "VCI    Verbal Comprehension Index", "WMI  Working Memory Index",
                         "POI    Perceptual Organization Index", "PSI      Processing Speed Index"}));
  EXPECT_EQ(texts.count(QStringLiteral("VCI")), 2);
}

TEST(ZantGraphs, MarksSitOnTheScaleWithTheirBars) {
  RecordedReport recorded;
  recorded.fake.inputs.options.graphBands = false;
  recorded.fake.scores.setText("GetZantCompositeIQIndex", {0}, QStringLiteral("151"));
  recorded.fake.scores.setText("GetZantCompositeSem", {0}, QStringLiteral("2.2"));
  ReportZantGraphIqAndIndexScores(recorded.report);
  // The box's corner.
  const RecordedCall box = recorded.doc.callsTo(QStringLiteral("drawRectangle")).front();
  const double left = box.arguments[0].toDouble();
  const double bottom = box.arguments[3].toDouble();
  const double x = left + 720;
  // Worked through: the scale spans 110 points over 7200 units with 45 at the bottom. A score of
  // 151 therefore sits 106 × 7200 / 110 ≈ 6938.18 above the box's bottom, and the 2.2 SEM becomes
  // 2.2 × 7200 / 110 = 144.
  const float y = static_cast<float>(bottom) - (151.0f - 45) * 7200 / 110;
  const float h = 2.2f * 7200 / 110;
  QStringList viqLines;
  bool thin = false;
  for (const RecordedCall& call : recorded.doc.calls()) {
    // Only lines drawn after a pen width of 1 are counted, and of those only ones starting between
    // x − 100 and x. That range takes in the bar and both caps at VIQ's x.
    if (call.operation == u"setPenWidth") thin = call.arguments[0] == u"1";
    if (call.operation != u"drawLine" || !thin) continue;
    const double from = call.arguments[0].toDouble();
    if (from >= x - 100 && from <= x) viqLines << call.arguments.join(u',');
  }
  const auto at = [](double v) { return QString::number(v, 'g', 10); };
  // Above 150: no upper part, no upper cap; the bar runs from the mark down.
  EXPECT_EQ(viqLines, (QStringList{at(x) + u',' + at(y) + u',' + at(x) + u',' + at(y + h),
                                   at(x - 40) + u',' + at(y) + u',' + at(x + 40) + u',' + at(y),
                                   at(x - 100) + u',' + at(y + h) + u',' + at(x + 100) + u',' + at(y + h)}));
}

}  // namespace
