// The three ZANT-III profile graphs, as data for DrawProfileGraph. The legend
// texts keep their inner blanks exactly as each graph has always shown them.

#include <array>
#include <string>

#include "profile_graph.h"
#include "report_context.h"
#include "zant_battery.h"
#include "zant_layout.h"
#include "zant_sections.h"

namespace {

// Plotted marks carry one of these values as their group; IndexGroup's order also indexes kBase
// and kGroupIndexes in IndexMarks.
enum Group { kIqGroup, kIndexGroup };
enum Scale { kVerbalScale, kPerformanceScale };
enum IndexGroup { kVciGroup, kWmiGroup, kPoiGroup, kPsiGroup };

// Built once on first call as a function-local static and returned by reference. The composites
// sit 1000 apart within each group, IQ from 720 and indexes from 4440, with one horizontal grid
// line at half of the 7200 height. Each legend line names the composite whose score goes with it.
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

// The blanks between abbreviation and name in each subtest's legend line, in
// the battery's rows' order, as the graphs have always shown them.
constexpr std::array<int, zant::kSubtestCount> kLegendBlanks = {4, 5, 4, 2, 5, 4, 2, 3, 3, 3, 3, 3, 5, 3};

// The subtest legend lines of a scale, shared by both subtest graphs.
std::vector<LegendLine> SubtestLegend(zant::Scale scale) {
  // Built once, so the c_str pointers handed to LegendLine stay valid inside the static graphs
  // that keep them. Each text is the abbreviation, then kLegendBlanks[i] spaces, then the name: an
  // abbreviation V with 4 blanks gives "V    Vocabulary".
  static const std::array<std::string, zant::kSubtestCount> texts = [] {
    std::array<std::string, zant::kSubtestCount> lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const zant::Subtest& subtest = zant::kSubtests[i];
      lines[i] = std::string(subtest.graphAbbreviation) + std::string(std::size_t(kLegendBlanks[i]), ' ') + subtest.name;
    }
    return lines;
  }();
  std::vector<LegendLine> legend;
  // Keeps the battery's order within the scale and pairs each text with its subtest's slot.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (zant::kSubtests[i].scale == scale) legend.push_back({texts[i].c_str(), zant::kSubtests[i].slot});
  }
  return legend;
}

// Verbal subtests at 400 + 580 i, performance subtests at 600 + 580 i.
std::vector<GraphMark> ScaleMarks() {
  // Here i is the count of marks already placed across both scales, not the position within a
  // scale, so performance marks add their extra 200 on top of the running offset. A performance
  // mark at i = 7 lands at 600 + 4060 = 4660.
  std::vector<GraphMark> marks;
  for (const zant::Subtest& subtest : zant::kSubtests) {
    const bool verbal = subtest.scale == zant::Scale::Verbal;
    const float x = static_cast<float>((verbal ? 400 : 600) + 580 * int(marks.size()));
    marks.push_back({subtest.slot, subtest.graphAbbreviation, x, verbal ? kVerbalScale : kPerformanceScale});
  }
  return marks;
}

// The two grid lines split the plot into quarters at 4320 and 2880. The marks and both legends are
// computed only once, when the static is first built.
const ProfileGraph& SubtestByScaleGraph() {
  static const ProfileGraph graph{
      .title = QStringLiteral("Graph of ZANT-III Subtest Scaled Scores by Scale"),
      .where = QStringLiteral(" in ReportZantGraphSubtestByScale!"),
      .width = 8640,
      .height = 5760,
      .compositeScale = false,
      .marks = kZantSubtestScale,
      .grid = {{.x1 = 0, .y1 = 2880, .x2 = 8640, .y2 = 2880}, {.x1 = 4320, .y1 = 0, .x2 = 4320, .y2 = 5760}},
      .plotted = ScaleMarks(),
      .captions = {{.text = "Verbal Scale", .mark = 3, .centred = true},
                   {.text = "Performance Scale", .mark = 10, .centred = true}},
      .legend = {{.x = 0, .lines = SubtestLegend(zant::Scale::Verbal)},
                 {.x = 3600, .lines = SubtestLegend(zant::Scale::Performance)}},
      .scoreGetter = "GetZantScaledScore",
      .semGetter = "GetZantSubtestSem",
  };
  return graph;
}

// The index subtests group by group, each group starting further right:
// x = base + 600 i.
std::vector<GraphMark> IndexMarks() {
  // The offsets keep growing across groups because i counts every mark placed so far, and kBase
  // adds an extra gap for each group. With three VCI members at 720, 1320 and 1920, the first WMI
  // mark falls at 1020 + 600 × 3 = 2820.
  constexpr int kBase[] = {720, 1020, 1420, 1720};
  // Ordered like IndexGroup, so one group value picks both its composite here and its base in
  // kBase.
  constexpr int kGroupIndexes[] = {zant::VCI, zant::WMI, zant::POI, zant::PSI};  // by IndexGroup
  std::vector<GraphMark> marks;
  for (int group : {kVciGroup, kWmiGroup, kPoiGroup, kPsiGroup}) {
    for (int slot : zant::CompositeMembers(kGroupIndexes[group])) {
      const float x = static_cast<float>(kBase[group] + 600 * int(marks.size()));
      marks.push_back({slot, zant::SubtestOfSlot(slot)->graphAbbreviation, x, group});
    }
  }
  return marks;
}

// The third legend column holds only index names, with no slot attached, beside the two subtest
// columns at 0 and 3060.
const ProfileGraph& SubtestByIndexGraph() {
  static const ProfileGraph graph{
      .title = QStringLiteral("Graph of ZANT-III Subtest Scaled Scores by Index"),
      .where = QStringLiteral(" in ReportZantGraphSubtestByIndex!"),
      .width = 8640,
      .height = 5760,
      .compositeScale = false,
      .marks = kZantSubtestScale,
      .grid = {{.x1 = 0, .y1 = 2880, .x2 = 8640, .y2 = 2880}},
      .plotted = IndexMarks(),
      .captions = {{.text = "VCI", .mark = 1, .dx = -160},
                   {.text = "WMI", .mark = 4, .dx = -100},
                   {.text = "POI", .mark = 7, .dx = -40},
                   {.text = "PSI", .mark = 9, .dx = 300}},
      // Comprehension, Picture Arrangement and Object Assembly are listed
      // although this graph does not plot them.
      .legend = {{.x = 0, .lines = SubtestLegend(zant::Scale::Verbal)},
                 {.x = 3060, .lines = SubtestLegend(zant::Scale::Performance)},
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

// Each entry point hands DrawProfileGraph the shared static description, and the first call builds
// it.
void ReportZantGraphIqAndIndexScores(ReportContext& report) { DrawProfileGraph(report, IqAndIndexGraph()); }

void ReportZantGraphSubtestByScale(ReportContext& report) { DrawProfileGraph(report, SubtestByScaleGraph()); }

void ReportZantGraphSubtestByIndex(ReportContext& report) { DrawProfileGraph(report, SubtestByIndexGraph()); }
