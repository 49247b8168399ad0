// The profiles of the primary index scores and of the primary subtest scaled
// scores, each on a page of its own, drawn on the shared graph steps with
// their own labels and captions.

#include <QStringList>

#include <array>

#include "graph_drawing.h"
#include "mox_layout.h"
#include "mox_sections.h"
#include "profile_graph.h"
#include "report_context.h"
#include "report_page.h"

using namespace printdoc;

namespace {

// ---- Primary index scores -------------------------------------------------

enum IndexGroup { kImmediateGroup, kDelayedGroup, kWorkingGroup };

// The marks lie 20 twips above the composite scale.
constexpr GraphScale kIndexMarkScale{.base = 45, .span = 110, .offset = -20, .upperClip = 150, .lowerClip = 50};

const std::vector<GraphMark> kIndexMarks = {
    {mox::AI, "AI", 700, kImmediateGroup},
    {mox::VI, "VI", 1600, kImmediateGroup},
    {mox::IMM, "IM", 2500, kImmediateGroup},
    {mox::AD, "AD", 3600, kDelayedGroup},
    {mox::VD, "VD", 4500, kDelayedGroup},
    {mox::ARD, "ARD", 5400, kDelayedGroup},
    {mox::GM, "GM", 6300, kDelayedGroup},
    {mox::WM, "WM", 7500, kWorkingGroup},
};

// A group caption on two lines under the box: the first at bottom + 360,
// at the x of a mark plus dx (centred by its width when `centred`), the
// second at bottom + 560, `secondDx` right of the first.
struct TwoLineCaption {
  int mark;
  const char* first;
  bool centred;
  float dx;
  const char* second;
  float secondDx;
};

constexpr TwoLineCaption kIndexCaptions[] = {
    {.mark = 1, .first = "Immediate", .centred = true, .dx = 200, .second = "Memory", .secondDx = 100},
    {.mark = 4, .first = "Delayed", .centred = false, .dx = 200, .second = "Memory", .secondDx = 0},
    {.mark = 7, .first = "Working", .centred = true, .dx = 200, .second = "Memory", .secondDx = 50},
};

const std::vector<LegendColumn> kIndexLegend = {
    {.x = 0,
     .lines = {{"AI   Auditory Immediate", mox::AI},
               {"VI   Visual Immediate", mox::VI},
               {"IM   Immediate Memory", mox::IMM}}},
    {.x = 2880,
     .lines = {{"AD   Auditory Delayed", mox::AD},
               {"VD   Visual Delayed", mox::VD},
               {"ARD Auditory Recognition Delayed", mox::ARD},
               {"GM   General Memory", mox::GM}}},
    {.x = 5760, .lines = {{"WM   Working Memory", mox::WM}}},
};

const std::vector<GridLine> kScoreOf100 = {{.x1 = 0, .y1 = 3600, .x2 = 8640, .y2 = 3600}};

// ---- Primary subtest scaled scores ------------------------------------------

// Eleven slots of 785 twips (8640 / 11, rounded) across the box.
constexpr float kSlotStep = 785;
constexpr float SlotX(float slot) { return kSlotStep / 2 + slot * kSlotStep; }

// The marks lie on the scale of the bands, 200 twips lower than the plain scale.
constexpr GraphScale kSubtestMarkScale = kScaledBandScale;

enum SubtestGroup { kImmediatePair1, kImmediatePair2, kDelayedAuditory, kDelayedVisual, kWorkingPair };

// A slot's mark, and its label lines (the same above and below the box).
struct SubtestSlot {
  GraphMark mark;
  QStringList label;
};

const std::vector<SubtestSlot>& SubtestSlots() {
  static const std::vector<SubtestSlot> graphSlots = {
      {{mox::LM1, "", SlotX(0), kImmediatePair1}, {"LM I"}},
      {{mox::VPA1, "", SlotX(1), kImmediatePair1}, {"VPA I"}},
      {{mox::Faces1, "", SlotX(2), kImmediatePair2}, {"Faces I"}},
      {{mox::FamPic1, "", SlotX(3), kImmediatePair2}, {"Fam", "Pic I"}},
      {{mox::LM2, "", SlotX(4), kDelayedAuditory}, {"LM II"}},
      {{mox::VPA2, "", SlotX(5), kDelayedAuditory}, {"VPA II"}},
      {{mox::AudRec, "", SlotX(6), kDelayedAuditory}, {"Aud", "Rec", "Del"}},
      {{mox::Faces2, "", SlotX(7), kDelayedVisual}, {"Faces II"}},
      {{mox::FamPic2, "", SlotX(8), kDelayedVisual}, {"Fam", "Pic II"}},
      {{mox::LNS, "", SlotX(9), kWorkingPair}, {"Let-", "Num", "Seq"}},
      {{mox::SpatialSpan, "", SlotX(10), kWorkingPair}, {"Spatial", "Span"}},
  };
  return graphSlots;
}

// The three-line labels above the box reach 270 + two 10-point lines (about
// 230 each) above it, further than the title block leaves: the box goes down
// so that they clear the title.
constexpr float kLabelHeadroom = 800;

// Solid lines between the immediate, the delayed and the working-memory slots.
constexpr std::array<float, 2> kSeparators = {SlotX(3.5f), SlotX(8.5f)};

// A caption centred on x (from the box's left edge), `row` rows under
// bottom + 720; the third row sits 30 twips higher.
struct CenteredCaption {
  const char* text;
  float x;
  int row;
};

constexpr float kImmediateMiddle = SlotX(3.5f) / 2;
constexpr float kDelayedMiddle = (SlotX(3.5f) + SlotX(8.5f)) / 2;
constexpr float kWorkingMiddle = (SlotX(8.5f) + 8640) / 2;

constexpr CenteredCaption kSubtestCaptions[] = {
    {"Auditory", SlotX(0.5f), 0},       {"Visual", SlotX(2.5f), 0},
    {"Auditory", SlotX(5), 0},          {"Visual", SlotX(7.5f), 0},
    {"Immediate", kImmediateMiddle, 1}, {"General Memory", kDelayedMiddle, 1},
    {"Working", kWorkingMiddle, 1},     {"Memory", kImmediateMiddle, 2},
    {"(Delayed Memory)", kDelayedMiddle, 2}, {"Memory", kWorkingMiddle, 2},
};

const std::vector<LegendColumn> kSubtestLegend = {
    {.x = 0,
     .lines = {{"LM I          Logical Memory I Recall", 0},
               {"VPA I        Verbal Paired Assoc I Recall", 2},
               {"Faces I       Faces I Recognition", 1},
               {"Fam Pic I   Family Pictures I Recall", 3},
               {"LM II         Logical Memory II Recall", 6},
               {"VPA II       Verbal Paired Assoc II Recall", 8}}},
    {.x = 4320,
     .lines = {{"Aud Rec Del    Auditory Recognition Delayed", 10},
               {"Faces II            Faces II Recognition", 7},
               {"Fam Pic II        Family Pictures II Recall", 9},
               {"Let-Num Seq    Letter-Number Sequencing", 4},
               {"Spatial Span     Spatial Span", 5}}},
};

const std::vector<GridLine> kScaledMiddle = {{.x1 = 0, .y1 = 2880, .x2 = 8640, .y2 = 2880}};

float TextHeight(const PrintDocument& doc, const QString& text) {
  return static_cast<float>(doc.measureText(text).height);
}

}  // namespace

void ReportMoxGraphPrimaryIndexScores(ReportContext& report) {
  const QString where = QStringLiteral(" in ReportMoxGraphPrimaryIndexScores!");
  PrintDocument& doc = report.doc;
  const PlotBox box = OpenGraphPage(report, where, QStringLiteral("Graph of MOX-III Primary Index Scores"),
                                    GraphTitleBlock::kOneBlankLine, 8640, 7200);
  const auto marks =
      PlaceMarks(report, where, box, kIndexMarkScale, kIndexMarks, "GetMoxPrimaryIndex", "GetMoxPrimaryIndexSem");
  DrawGraphFrame(report, where, box, true, kScoreOf100);
  DrawMarks(report, where, kIndexMarks, marks);

  report.step(where, [&] {
    doc.setFontBold(true);
    for (const GraphMark& mark : kIndexMarks) {
      const QString abbreviation = QLatin1String(mark.abbreviation);
      PrintAt(doc, box.left + mark.x - 100, box.top - 300, abbreviation);
      PrintAt(doc, box.left + mark.x - 100, box.bottom() + 40, abbreviation);
    }
  });
  for (const TwoLineCaption& caption : kIndexCaptions) {
    report.step(where, [&] {
      const QString first = QLatin1String(caption.first);
      float x = box.left + kIndexMarks[static_cast<std::size_t>(caption.mark)].x + caption.dx;
      if (caption.centred) x -= TextWidth(doc, first) / 2;
      PrintAt(doc, x, box.bottom() + 360, first);
      PrintAt(doc, x + caption.secondDx, box.bottom() + 560, QLatin1String(caption.second));
    });
  }
  report.step(where, [&] { DrawAxisNumbers(doc, CompositeAxisLabels(box)); });
  report.step(where, [&] { doc.printParagraph(QStringLiteral(" ")); });
  PrintLegend(report, where, box, 1440, kIndexLegend, "GetMoxPrimaryIndex");
}

void ReportMoxGraphOfPrimarySubtestScores(ReportContext& report) {
  const QString where = QStringLiteral(" in ReportMoxGraphOfPrimarySubtestScores!");
  PrintDocument& doc = report.doc;
  const std::vector<SubtestSlot>& graphSlots = SubtestSlots();
  std::vector<GraphMark> plotted;
  for (const SubtestSlot& slot : graphSlots) plotted.push_back(slot.mark);

  const PlotBox box = OpenGraphPage(report, where, QStringLiteral("Graph of MOX-III Primary Subtest Scaled Scores"),
                                    GraphTitleBlock::kTwoBlankLines, 8640, 5760, kLabelHeadroom);
  const auto marks = PlaceMarks(report, where, box, kSubtestMarkScale, plotted, "GetMoxPrimaryScaledScore",
                                "GetMoxPrimarySubtestSem");
  DrawGraphFrame(report, where, box, false, kScaledMiddle);
  report.step(where, [&] {
    doc.setPenStyle(kPenSolid);
    doc.setPenWidth(1);
    for (float x : kSeparators) doc.drawLine(box.left + x, box.bottom(), box.left + x, box.top);
  });
  DrawMarks(report, where, plotted, marks);

  report.step(where, [&] {
    doc.setFontBold(true);
    DrawAxisNumbers(doc, ScaledAxisLabels(box));
  });
  report.step(where, [&] { doc.setFontSize(10); });
  for (const SubtestSlot& slot : graphSlots) {
    report.step(where, [&] {
      const float centre = box.left + slot.mark.x;
      // Above the box the last line sits at top - 270, earlier lines stack upwards.
      float y = box.top - 270;
      for (qsizetype line = slot.label.size() - 1; line >= 0; --line) {
        if (line < slot.label.size() - 1) y -= TextHeight(doc, slot.label[line]);
        PrintCentred(doc, centre, y, slot.label[line]);
      }
      y = box.bottom() + 40;
      for (const QString& line : slot.label) {
        PrintCentred(doc, centre, y, line);
        y += TextHeight(doc, line);
      }
    });
  }
  report.step(where, [&] {
    doc.setFontSize(12);
    const float rowHeight = TextHeight(doc, QStringLiteral("Memory"));
    const float rows[] = {box.bottom() + 720, box.bottom() + 720 + rowHeight, box.bottom() + 720 + 2 * rowHeight - 30};
    for (const CenteredCaption& caption : kSubtestCaptions) {
      PrintCentred(doc, box.left + caption.x, rows[caption.row], QLatin1String(caption.text));
    }
  });
  PrintLegend(report, where, box, 2340, kSubtestLegend, "GetMoxPrimaryScaledScore");
}
