// The three ZANT-III profile graphs, as data for DrawProfileGraph. The legend
// texts keep their inner blanks exactly as each graph has always shown them.

#include "profile_graph.h"
#include "report_context.h"
#include "zant_layout.h"
#include "zant_sections.h"

namespace {

enum Group { kIqGroup, kIndexGroup };
enum Scale { kVerbalScale, kPerformanceScale };
enum IndexGroup { kVciGroup, kWmiGroup, kPoiGroup, kPsiGroup };

const ProfileGraph& IqAndIndexGraph() {
  static const ProfileGraph graph{
      .title = QStringLiteral("Graph of ZANT-III IQ and Index Scores"),
      .where = QStringLiteral(" in ReportZantGraphIqAndIndexScores!"),
      .width = 8640,
      .height = 7200,
      .compositeScale = true,
      .marks = kCompositeScale,
      .grid = {{.x1 = 0, .y1 = 3600, .x2 = 8640, .y2 = 3600}},
      .plotted = {{zant::VIQ, "VIQ", 720, kIqGroup},
                  {zant::PIQ, "PIQ", 1720, kIqGroup},
                  {zant::FSIQ, "FSIQ", 2720, kIqGroup},
                  {zant::VCI, "VCI", 4440, kIndexGroup},
                  {zant::POI, "POI", 5440, kIndexGroup},
                  {zant::WMI, "WMI", 6440, kIndexGroup},
                  {zant::PSI, "PSI", 7440, kIndexGroup}},
      .captions = {{.text = "IQ Scores", .mark = 1, .dx = -360}, {.text = "Index Scores", .mark = 4, .dx = -100}},
      .legend = {{.x = 0,
                  .lines = {{"VIQ    Verbal IQ", zant::VIQ}, {"PIQ    Performance IQ", zant::PIQ}, {"FSIQ  Full Scale IQ", zant::FSIQ}}},
                 {.x = 3240,
                  .lines = {{"VCI    Verbal Comprehension Index", zant::VCI},
                            {"POI     Perceptual Organization Index", zant::POI},
                            {"WMI   Working Memory Index", zant::WMI},
                            {"PSI      Processing Speed Index", zant::PSI}}}},
      .scoreGetter = "GetZantCompositeIQIndex",
      .semGetter = "GetZantCompositeSem",
  };
  return graph;
}

// The subtest legend lines, shared by both subtest graphs.
const std::vector<LegendLine> kVerbalLegend = {
    {"V    Vocabulary", 1},      {"S     Similarities", 6},  {"A    Arithmetic", 8},
    {"DS  Digit Span", 20},      {"I     Information", 12},  {"C    Comprehension", 14},
    {"LN  Letter-Number Sequencing", 16},
};
const std::vector<LegendLine> kPerformanceLegend = {
    {"PC   Picture Completion", 0}, {"CD   Digit Symbol-Coding", 2}, {"BD   Block Design", 7},
    {"MR   Matrix Reasoning", 9},   {"PA   Picture Arrangement", 13}, {"SS     Symbol Search", 15},
    {"OA   Object Assembly", 17},
};

// Verbal subtests at 400 + 580 i, performance subtests at 600 + 580 i.
GraphMark ScaleMark(int i, int slot, const char* abbreviation) {
  const bool verbal = i < 7;
  return {slot, abbreviation, static_cast<float>((verbal ? 400 : 600) + 580 * i), verbal ? kVerbalScale : kPerformanceScale};
}

const ProfileGraph& SubtestByScaleGraph() {
  static const ProfileGraph graph{
      .title = QStringLiteral("Graph of ZANT-III Subtest Scaled Scores by Scale"),
      .where = QStringLiteral(" in ReportZantGraphSubtestByScale!"),
      .width = 8640,
      .height = 5760,
      .compositeScale = false,
      .marks = kZantSubtestScale,
      .grid = {{.x1 = 0, .y1 = 2880, .x2 = 8640, .y2 = 2880}, {.x1 = 4320, .y1 = 0, .x2 = 4320, .y2 = 5760}},
      .plotted = {ScaleMark(0, 1, "V"), ScaleMark(1, 6, "S"), ScaleMark(2, 8, "A"), ScaleMark(3, 20, "DS"),
                  ScaleMark(4, 12, "I"), ScaleMark(5, 14, "C"), ScaleMark(6, 16, "LN"), ScaleMark(7, 0, "PC"),
                  ScaleMark(8, 2, "CD"), ScaleMark(9, 7, "BD"), ScaleMark(10, 9, "MR"), ScaleMark(11, 13, "PA"),
                  ScaleMark(12, 15, "SS"), ScaleMark(13, 17, "OA")},
      .captions = {{.text = "Verbal Scale", .mark = 3, .centred = true},
                   {.text = "Performance Scale", .mark = 10, .centred = true}},
      .legend = {{.x = 0, .lines = kVerbalLegend}, {.x = 3600, .lines = kPerformanceLegend}},
      .scoreGetter = "GetZantScaledScore",
      .semGetter = "GetZantSubtestSem",
  };
  return graph;
}

// Each index group starts further right: x = base + 600 i.
GraphMark IndexMark(int i, int slot, const char* abbreviation, IndexGroup group) {
  constexpr int kBase[] = {720, 1020, 1420, 1720};
  return {slot, abbreviation, static_cast<float>(kBase[group] + 600 * i), group};
}

const ProfileGraph& SubtestByIndexGraph() {
  static const ProfileGraph graph{
      .title = QStringLiteral("Graph of ZANT-III Subtest Scaled Scores by Index"),
      .where = QStringLiteral(" in ReportZantGraphSubtestByIndex!"),
      .width = 8640,
      .height = 5760,
      .compositeScale = false,
      .marks = kZantSubtestScale,
      .grid = {{.x1 = 0, .y1 = 2880, .x2 = 8640, .y2 = 2880}},
      .plotted = {IndexMark(0, 1, "V", kVciGroup), IndexMark(1, 6, "S", kVciGroup), IndexMark(2, 12, "I", kVciGroup),
                  IndexMark(3, 8, "A", kWmiGroup), IndexMark(4, 20, "DS", kWmiGroup),
                  IndexMark(5, 16, "LN", kWmiGroup), IndexMark(6, 0, "PC", kPoiGroup),
                  IndexMark(7, 7, "BD", kPoiGroup), IndexMark(8, 9, "MR", kPoiGroup),
                  IndexMark(9, 2, "CD", kPsiGroup), IndexMark(10, 15, "SS", kPsiGroup)},
      .captions = {{.text = "VCI", .mark = 1, .dx = -160},
                   {.text = "WMI", .mark = 4, .dx = -100},
                   {.text = "POI", .mark = 7, .dx = -40},
                   {.text = "PSI", .mark = 9, .dx = 300}},
      // Comprehension, Picture Arrangement and Object Assembly are listed
      // although this graph does not plot them.
      .legend = {{.x = 0, .lines = kVerbalLegend},
                 {.x = 3060, .lines = kPerformanceLegend},
                 {.x = 5760,
                  .lines = {{"VCI    Verbal Comprehension Index"},
                            {"WMI  Working Memory Index"},
                            {"POI    Perceptual Organization Index"},
                            {"PSI      Processing Speed Index"}}}},
      .scoreGetter = "GetZantScaledScore",
      .semGetter = "GetZantSubtestSem",
  };
  return graph;
}

}  // namespace

void ReportZantGraphIqAndIndexScores(ReportContext& report) { DrawProfileGraph(report, IqAndIndexGraph()); }

void ReportZantGraphSubtestByScale(ReportContext& report) { DrawProfileGraph(report, SubtestByScaleGraph()); }

void ReportZantGraphSubtestByIndex(ReportContext& report) { DrawProfileGraph(report, SubtestByIndexGraph()); }
