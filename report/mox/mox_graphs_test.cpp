/*
 * Tests for the three MOX-III graph routines, run against a RecordedReport whose document keeps
 * each drawing and text call with its arguments as strings. The helpers read that record back:
 * BoxOf finds the plotting box, Placed rebuilds where explicitly positioned texts went,
 * ThinLinesNear picks out thin lines by x, and Line formats expected coordinates in the same text
 * form. Most tests derive their expected geometry from the box's corners, so they hold wherever
 * the box sits. The last two tests lay a graph out through LaidOutGraph on a real page with the
 * report's page events and compare text positions there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "codes.h"
#include "flow_document.h"
#include "page_events.h"
#include "report_page.h"
#include "mox_sections.h"
#include "qt_test_app.h"
#include "recorded_report.h"

namespace {

using printdoc::RecordedCall;

// Fields follow drawRectangle's argument order, so BoxOf can copy arguments 0 to 3 straight
// across.
struct Box {
  double left;
  double top;
  double right;
  double bottom;
};

// The plotting box: the hollow rectangle, drawn after any gray areas.
Box BoxOf(const RecordedReport& recorded) {
  // Taking back() relies on the box being the last rectangle; with bands on, the auditory strips
  // test checks that the two strips come first and the box last.
  const RecordedCall box = recorded.doc.callsTo(QStringLiteral("drawRectangle")).back();
  return {box.arguments[0].toDouble(), box.arguments[1].toDouble(), box.arguments[2].toDouble(),
          box.arguments[3].toDouble()};
}

// Where each text was printed: "text@x,y" for texts placed at an explicit
// position, y being the last one set (right for the first line a place gets).
QStringList Placed(const RecordedReport& recorded) {
  // Example: setCurrentX 100, setCurrentY 200, then printParagraph "A" gives "A@100,200"; a
  // following printParagraph "B" with no new setCurrentX is skipped, and a later setCurrentX alone
  // reuses y 200.
  QStringList placed;
  QString x;
  QString y;
  for (const RecordedCall& call : recorded.doc.calls()) {
    // x and y keep the recorder's own text for the numbers, so the expected strings the tests
    // build with QString::number(v, 'g', 10) must match that text exactly.
    if (call.operation == u"setCurrentX") x = call.arguments[0];
    if (call.operation == u"setCurrentY") y = call.arguments[0];
    if (call.operation == u"printParagraph" && !x.isEmpty()) placed << call.arguments[0] + u'@' + x + u',' + y;
    // Clearing after the check above makes an x apply to one paragraph only, while y carries on
    // until it is set again.
    if (call.operation == u"printParagraph") x.clear();
  }
  return placed;
}

// The thin lines whose first point lies within 100 twips of x, as "x1,y1,x2,y2".
QStringList ThinLinesNear(const RecordedReport& recorded, double x) {
  QStringList lines;
  // Tracks the last setPenWidth; it starts false, so lines drawn before any width is set are never
  // counted, and only a width of exactly "1" counts as thin.
  bool thin = false;
  for (const RecordedCall& call : recorded.doc.calls()) {
    if (call.operation == u"setPenWidth") thin = call.arguments[0] == u"1";
    if (call.operation != u"drawLine" || !thin) continue;
    // The 100.5 allowance takes in the tick ends at x - 100 and x + 100 of an index mark, with
    // half a twip for rounding.
    if (std::abs(call.arguments[0].toDouble() - x) <= 100.5) lines << call.arguments.join(u',');
  }
  return lines;
}

QString Line(double x1, double y1, double x2, double y2) {
  // Ten significant digits keep values such as 392.5 or a fractional float y in plain form,
  // matching the recorded arguments.
  const auto at = [](double v) { return QString::number(v, 'g', 10); };
  return at(x1) + u',' + at(y1) + u',' + at(x2) + u',' + at(y2);
}

// Scores 45 to 155 span the 7200-twip height, 110 points in all. For 150, y = bottom - (105 x 7200
// / 110) - 20, about bottom - 6892.7, and the full mark stands h (about 277.5) above and below it;
// for 151 the top tick and the upper half are dropped.
TEST(MoxGraphPrimaryIndexScores, MarksSitTwentyTwipsAboveTheScaleAndClipAbove150) {
  const struct {
    const char* score;
    bool upperPart;
  } cases[] = {{"150", true}, {"151", false}};
  for (const auto& c : cases) {
    RecordedReport recorded;
    recorded.fake.inputs.options.graphBands = false;
    recorded.fake.scores.setText("GetMoxPrimaryIndex", {0}, QLatin1String(c.score));
    ReportMoxGraphPrimaryIndexScores(recorded.report);
    const Box box = BoxOf(recorded);
    EXPECT_EQ(box.right - box.left, 8640);
    EXPECT_EQ(box.bottom - box.top, 7200);
    const double x = box.left + 700;
    const float score = QString::fromLatin1(c.score).toFloat();
    // Worked in float, not double, so the expected text has the same rounding as the routine's own
    // values.
    const float y = static_cast<float>(box.bottom) - (score - 45) * 7200 / 110 - 20;
    const float h = 4.24f * 7200 / 110;
    const QStringList expected =
        c.upperPart ? QStringList{Line(x, y - h, x, y + h), Line(x - 100, y - h, x + 100, y - h),
                                  Line(x - 40, y, x + 40, y), Line(x - 100, y + h, x + 100, y + h)}
                    : QStringList{Line(x, y, x, y + h), Line(x - 40, y, x + 40, y), Line(x - 100, y + h, x + 100, y + h)};
    EXPECT_EQ(ThinLinesNear(recorded, x), expected) << c.score;
  }
}

TEST(MoxGraphPrimaryIndexScores, JoinsWithinTheImmediateAndDelayedGroupsOnly) {
  const struct {
    int missing;  // -1: none
    // Slots sit at left + 700, 1600, 2500, 3600, 4500, 5400, 6300 and, going by the captions,
    // Working Memory at 7500. No join ever crosses 2500-3600 or 6300-7500; a missing index drops
    // both of its joins, so index 1 at 1600 removes 700-1600 and 1600-2500.
    std::vector<std::pair<int, int>> joins;  // x - left of both ends
  } cases[] = {
      {-1, {{700, 1600}, {1600, 2500}, {3600, 4500}, {4500, 5400}, {5400, 6300}}},
      {1, {{3600, 4500}, {4500, 5400}, {5400, 6300}}},
      {5, {{700, 1600}, {1600, 2500}, {3600, 4500}}},
  };
  for (const auto& c : cases) {
    RecordedReport recorded;
    // An empty text is how the fake marks a score as missing.
    if (c.missing >= 0) recorded.fake.scores.setText("GetMoxPrimaryIndex", {c.missing}, QString());
    ReportMoxGraphPrimaryIndexScores(recorded.report);
    const double left = BoxOf(recorded).left;
    QStringList joins;
    for (const QString& join : JoiningLines(recorded.doc)) {
      const QStringList at = join.split(u',');
      // Offsets from the box's left edge, so the expected pairs hold wherever the box is placed.
      joins << QStringLiteral("%1-%2").arg(at[0].toDouble() - left).arg(at[2].toDouble() - left);
    }
    QStringList expected;
    for (const auto& [from, to] : c.joins) expected << QStringLiteral("%1-%2").arg(from).arg(to);
    EXPECT_EQ(joins, expected) << c.missing;
  }
}

TEST(MoxGraphPrimaryIndexScores, TitleLabelsCaptionsAndLegend) {
  RecordedReport recorded;
  recorded.fake.scores.setText("GetMoxPrimaryIndex", {5}, QString());
  ReportMoxGraphPrimaryIndexScores(recorded.report);
  const QStringList texts = recorded.doc.printedTexts();
  EXPECT_EQ(texts.mid(0, 4), (QStringList{" ", " ", "Graph of MOX-III Primary Index Scores", " "}));
  const Box box = BoxOf(recorded);
  const QStringList placed = Placed(recorded);
  const auto at = [&](const char* text, double x, double y) {
    return QLatin1String(text) + u'@' + QString::number(x, 'g', 10) + u',' + QString::number(y, 'g', 10);
  };
  // Abbreviations above and below, also for the missing index.
  EXPECT_TRUE(placed.contains(at("ARD", box.left + 5400 - 100, box.top - 300)));
  // ARD is printed above and below the box even though index 5 is blanked in this test.
  EXPECT_TRUE(placed.contains(at("ARD", box.left + 5400 - 100, box.bottom + 40)));
  // Captions on two lines under the box (bold 12: 120 twips a character on this document).
  const double immediate = box.left + 1600 - 9 * 120 / 2.0 + 200;
  // "Working" has 7 characters: left + 7500 - 420 + 200 = left + 7280, with "Memory" 50 to its
  // right.
  const double working = box.left + 7500 - 7 * 120 / 2.0 + 200;
  for (const QString& caption :
       {at("Immediate", immediate, box.bottom + 360), at("Memory", immediate + 100, box.bottom + 560),
        at("Delayed", box.left + 4500 + 200, box.bottom + 360), at("Memory", box.left + 4500 + 200, box.bottom + 560),
        at("Working", working, box.bottom + 360), at("Memory", working + 50, box.bottom + 560)}) {
    EXPECT_TRUE(placed.contains(caption)) << caption.toStdString();
  }
  EXPECT_EQ(texts.count(QStringLiteral(" 155")), 1);
  const qsizetype legend = texts.indexOf(QStringLiteral("AI   Auditory Immediate (109)"));
  // Guards texts.mid below, since indexOf returns -1 when the first legend line is absent.
  ASSERT_GT(legend, 0);
  // The ARD line carries no number because its index is blanked; every other line ends with its
  // score in brackets.
  EXPECT_EQ(texts.mid(legend), (QStringList{"AI   Auditory Immediate (109)", "VI   Visual Immediate (97)",
                                            "IM   Immediate Memory (103)", "AD   Auditory Delayed (106)",
                                            "VD   Visual Delayed (91)", "ARD Auditory Recognition Delayed",
                                            "GM   General Memory (101)", "WM   Working Memory (97)"}));
  EXPECT_TRUE(placed.contains(at("WM   Working Memory (97)", box.left + 5760, box.bottom + 1440)));
}

TEST(MoxGraphOfPrimarySubtestScores, WorkingMemorySubtestsComeLastAndJoinOnlyEachOther) {
  RecordedReport recorded;
  // The routine prints only five joins; the slots split into groups of 0-3, 4-8 and 9-10 by the
  // two separators, and no join crosses a separator.
  recorded.fake.scores.setText("GetMoxPrimaryScaledScore", {6}, QString());  // LM II, the first delayed slot
  ReportMoxGraphOfPrimarySubtestScores(recorded.report);
  const Box box = BoxOf(recorded);
  EXPECT_EQ(box.bottom - box.top, 5760);
  // Slot width 785 (eleven slots fill about 8640); 392.5 puts x at the slot's centre, so slot 3 is
  // at left + 2747.5.
  const auto slotX = [&](int k) { return box.left + 392.5 + 785 * k; };
  // Scaled scores 0 to 19 over 5760 twips, shifted 200 down; a score of 10 lands at bottom -
  // 3031.6 + 200.
  const auto scaledY = [&](float score) { return static_cast<float>(box.bottom) - score * 5760 / 19 + 200; };
  const QStringList joins = JoiningLines(recorded.doc);
  EXPECT_EQ(joins, (QStringList{Line(slotX(0), scaledY(11), slotX(1), scaledY(12)),
                                Line(slotX(2), scaledY(10), slotX(3), scaledY(9)),
                                Line(slotX(5), scaledY(11), slotX(6), scaledY(11)),
                                Line(slotX(7), scaledY(9), slotX(8), scaledY(8)),
                                Line(slotX(9), scaledY(10), slotX(10), scaledY(9))}));
  // Two separators from bottom to top, between slots 3 and 4 and between 8 and 9.
  EXPECT_TRUE(ThinLinesNear(recorded, box.left + 3140).contains(Line(box.left + 3140, box.bottom, box.left + 3140, box.top)));
  EXPECT_TRUE(ThinLinesNear(recorded, box.left + 7065).contains(Line(box.left + 7065, box.bottom, box.left + 7065, box.top)));
}

TEST(MoxGraphOfPrimarySubtestScores, LabelsOnSeveralLinesCaptionsAndLegend) {
  RecordedReport recorded;
  ReportMoxGraphOfPrimarySubtestScores(recorded.report);
  const Box box = BoxOf(recorded);
  const QStringList placed = Placed(recorded);
  const auto at = [&](const QString& text, double x, double y) {
    return text + u'@' + QString::number(x, 'g', 10) + u',' + QString::number(y, 'g', 10);
  };
  // Size 10: 100 twips a character and 240 a line on this document.
  const double x3 = box.left + 392.5 + 785 * 3;
  for (const QString& label :
       {at("Pic I", x3 - 250, box.top - 270), at("Fam", x3 - 150, box.top - 270 - 240),
        at("Fam", x3 - 150, box.bottom + 40), at("Pic I", x3 - 250, box.bottom + 40 + 240)}) {
    EXPECT_TRUE(placed.contains(label)) << label.toStdString();
  }
  // Captions at 12: 120 a character and 288 a line; centred on their places.
  const double m1 = 3140;
  // The separators' offsets from left; the middle captions centre between them, and "Working"
  // centres between m2 and the box's right edge at 8640.
  const double m2 = 7065;
  for (const QString& caption :
       {at("Auditory", box.left + 785 - 480, box.bottom + 720), at("Visual", box.left + 6280 - 360, box.bottom + 720),
        at("General Memory", box.left + (m1 + m2) / 2 - 840, box.bottom + 720 + 288),
        at("(Delayed Memory)", box.left + (m1 + m2) / 2 - 960, box.bottom + 720 + 2 * 288 - 30),
        at("Working", box.left + (m2 + 8640) / 2 - 420, box.bottom + 720 + 288)}) {
    EXPECT_TRUE(placed.contains(caption)) << caption.toStdString();
  }
  EXPECT_TRUE(placed.contains(at("Aud Rec Del    Auditory Recognition Delayed (11)", box.left + 4320, box.bottom + 2340)));
  EXPECT_TRUE(recorded.doc.printedTexts().contains(QStringLiteral("Let-Num Seq    Letter-Number Sequencing (10)")));
  const QStringList texts = recorded.doc.printedTexts();
  EXPECT_EQ(texts.count(QStringLiteral("Spatial")), 2);
  EXPECT_EQ(texts.count(QStringLiteral(" 19")), 1);
}

TEST(MoxGraphAuditoryComposites, PercentilesAsCirclesOnTheirScale) {
  RecordedReport recorded;
  recorded.fake.inputs.options.graphBands = false;
  // The fourth value is fractional, to check both the rounding of its height and its "(2.5)" label
  // text.
  const char* percentiles[] = {"50", "99", "1", "2.5"};
  for (int composite = 0; composite < 4; ++composite) {
    recorded.fake.scores.setText("GetMoxAuditoryCompositePercentile", {composite}, QLatin1String(percentiles[composite]));
  }
  ReportMoxGraphAuditoryComposites(recorded.report);
  const Box box = BoxOf(recorded);
  // Under the middle of the wider graphs' boxes: line start 1440 + 1440 + 360.
  EXPECT_EQ(box.left, 3240);
  EXPECT_EQ(box.right - box.left, 5760);
  const std::vector<RecordedCall> circles = recorded.doc.callsTo(QStringLiteral("drawCircle"));
  ASSERT_EQ(circles.size(), 4u);
  // Circles stand at the centre of each 1440-wide column; heights are checked within half a twip.
  const double above[] = {2892, 5743, 41, 6 * 5760 / 99.0 - 250};  // 2.5 + 4 rounds to 6
  for (int d = 0; d < 4; ++d) {
    const RecordedCall& circle = circles[static_cast<std::size_t>(d)];
    EXPECT_EQ(circle.arguments[0].toDouble(), box.left + 720 + 1440 * d);
    EXPECT_NEAR(box.bottom - circle.arguments[1].toDouble(), above[d], 0.5) << percentiles[d];
    // The third argument is compared as recorded text, not as a number.
    EXPECT_EQ(circle.arguments[2], QStringLiteral("100"));
  }
  const QStringList texts = recorded.doc.printedTexts();
  for (const char* text : {"(50)", "(99)", "(1)", "(2.5)", "Percentile Scores"}) EXPECT_TRUE(texts.contains(QLatin1String(text))) << text;
  EXPECT_EQ(texts.count(QStringLiteral("Single-Trial")), 2);
  EXPECT_EQ(texts.count(QStringLiteral(" 1  ")), 1);
  EXPECT_EQ(texts.count(QStringLiteral(" 99")), 1);
}

TEST(MoxGraphAuditoryComposites, TheCirclesAreLightGrayWhateverWasDrawnBefore) {
  for (bool bands : {true, false}) {
    RecordedReport recorded;
    recorded.fake.inputs.options.graphBands = bands;
    // A red hollow brush set beforehand would show on any circle the routine drew without setting
    // its own brush.
    recorded.doc.setBrushColor(printdoc::Rgb(255, 0, 0));
    recorded.doc.setBrushStyle(printdoc::kBrushHollow);
    ReportMoxGraphAuditoryComposites(recorded.report);
    QString colour;
    QString style;
    int circles = 0;
    // The brush in force at each drawCircle is the last colour and style set before it in the
    // record, including the two set above.
    for (const RecordedCall& call : recorded.doc.calls()) {
      if (call.operation == u"setBrushColor") colour = call.arguments[0];
      if (call.operation == u"setBrushStyle") style = call.arguments[0];
      if (call.operation != u"drawCircle") continue;
      ++circles;
      EXPECT_EQ(colour, QStringLiteral("#c0c0c0")) << bands;
      EXPECT_EQ(style, QString::number(printdoc::kBrushSolid)) << bands;
    }
    EXPECT_EQ(circles, 4);
  }
}

TEST(MoxGraphAuditoryComposites, StripsShadeTheFirstAndThirdColumnsOnlyWithBandsOn) {
  const auto rectangles = [](bool bands) {
    RecordedReport recorded;
    recorded.fake.inputs.options.graphBands = bands;
    ReportMoxGraphAuditoryComposites(recorded.report);
    QStringList drawn;
    // Each rectangle as its joined arguments; Line below is reused only to format four numbers the
    // same way.
    for (const RecordedCall& call : recorded.doc.callsTo(QStringLiteral("drawRectangle"))) drawn << call.arguments.join(u',');
    return drawn;
  };
  const QStringList with = rectangles(true);
  const QStringList without = rectangles(false);
  ASSERT_EQ(without.size(), 1);
  ASSERT_EQ(with.size(), 3);
  EXPECT_EQ(with.last(), without.front());
  const QStringList box = without.front().split(u',');
  const double left = box[0].toDouble();
  // With bands on, columns 0 and 2 are shaded from the box's top to its bottom.
  EXPECT_EQ(with[0], Line(left, box[1].toDouble(), left + 1440, box[3].toDouble()));
  EXPECT_EQ(with[1], Line(left + 2880, box[1].toDouble(), left + 4320, box[3].toDouble()));
}

TEST(MoxGraphAuditoryComposites, AMissingPercentileLeavesItsHeadingsOnly) {
  RecordedReport recorded;
  // Only composite 2 is blanked, so one circle and its "(58)" value go while both "Retention"
  // headings stay.
  recorded.fake.scores.setText("GetMoxAuditoryCompositePercentile", {2}, QString());
  ReportMoxGraphAuditoryComposites(recorded.report);
  EXPECT_EQ(recorded.doc.callsTo(QStringLiteral("drawCircle")).size(), 3u);
  const QStringList texts = recorded.doc.printedTexts();
  EXPECT_EQ(texts.count(QStringLiteral("Retention")), 2);
  EXPECT_FALSE(texts.contains(QStringLiteral("(58)")));
  EXPECT_TRUE(texts.contains(QStringLiteral("(63)")));
}

// A graph laid out on a real page, with the report's page events.
struct LaidOutGraph {
  explicit LaidOutGraph(void (*graph)(ReportContext&)) {
    // The handler is set before startDocument and ReportPageSetup and cleared once the graph is
    // drawn.
    doc.setEventHandler(&events);
    doc.startDocument();
    ReportPageSetup(doc);
    graph(report);
    doc.setEventHandler(nullptr);
  }

  // Where a text was printed on the graph's page.
  printdoc::TextRun run(const char* text) const {
    // Only the last page is searched, and the first run with that exact text wins.
    for (const printdoc::PageItem& item : doc.page(doc.pageCount()).items) {
      if (const auto* run = std::get_if<printdoc::TextRun>(&item); run != nullptr && run->text == QLatin1String(text)) {
        return *run;
      }
    }
    // A missing text fails the test but returns an empty run, so the caller's comparison still
    // runs.
    ADD_FAILURE() << text;
    return {};
  }

  FakeReport fake;
  printdoc::FlowDocument doc;
  // report refers to doc and fake.inputs, and events to report, so the order of these members must
  // stay as it is.
  ReportContext report{doc, fake.inputs, ReportSections{}};
  ReportPageEvents events{report};
};

// What a graph prints above its box stays below its title.
TEST(MoxGraphs, WhatStandsAboveTheBoxClearsTheTitleOnALaidOutPage) {
  const struct {
    void (*graph)(ReportContext&);
    const char* title;
    const char* highest;  // the text printed highest above the box
  } cases[] = {
      {ReportMoxGraphPrimaryIndexScores, "Graph of MOX-III Primary Index Scores", "ARD"},
      {ReportMoxGraphOfPrimarySubtestScores, "Graph of MOX-III Primary Subtest Scaled Scores", "Aud"},
      {ReportMoxGraphAuditoryComposites, "Graph of MOX-III Auditory Composite Scores", "Percentile Scores"},
  };
  for (const auto& c : cases) {
    LaidOutGraph laidOut(c.graph);
    const printdoc::TextRun title = laidOut.run(c.title);
    // The title's height is measured in 14-point bold italic, the font set here, so its bottom is
    // title.top plus that height.
    laidOut.doc.setFontSize(14);
    laidOut.doc.setFontBold(true);
    laidOut.doc.setFontItalic(true);
    EXPECT_GE(laidOut.run(c.highest).top, title.top + laidOut.doc.measureText(title.text).height) << c.title;
  }
}

TEST(MoxGraphAuditoryComposites, TheHeadingAndTheAxisKeepTheirPlacesFromTheBox) {
  const LaidOutGraph laidOut(ReportMoxGraphAuditoryComposites);
  // The heading 1080 above the box's top, the label 99 at bottom - 270 - 20 x 5760 / 21.
  EXPECT_NEAR(laidOut.run(" 99").top - laidOut.run("Percentile Scores").top, 1080 + 5760 - 270 - 20 * 5760 / 21.0,
              0.5);
}

}  // namespace
