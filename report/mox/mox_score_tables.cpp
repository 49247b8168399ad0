// The summaries of the primary index and primary subtest scores, and the
// auditory process composites: plain tables, gray on every second row.

#include "mox_layout.h"
#include "mox_sections.h"
#include "report_context.h"
#include "report_page.h"
#include "report_table.h"
#include "score_row.h"

namespace {

// Each column names the getter read for one cell and the spaces that follow its text: "23" prints
// as "23" plus 7 spaces, and an empty score leaves only those spaces. These five columns fill the
// five header cells after the label.
constexpr ScoreColumn kIndexColumns[] = {
    {.getter = "GetMoxPrimaryIndexSum", .blanks = 7},
    {.getter = "GetMoxPrimaryIndex", .blanks = 6},
    {.getter = "GetMoxPrimaryIndexConfInterval", .blanks = 6},
    {.getter = "GetMoxPrimaryIndexPercentile", .blanks = 4},
    {.getter = "GetMoxPrimaryIndexClassification"},
};

// The order follows the mox::Subtest numbers (LM1 = 0 … AudRec = 10), because a row's position is
// the number passed to every getter.
constexpr std::array<const char*, mox::kSubtestCount> kSubtestLabels = {
    "Logical Memory I - Recall",  "Faces I - Recognition",          "Verbal Paired Assoc I - Recall",
    "Family Pictures I - Recall", "Letter-Number Sequencing",       "Spatial Span",
    "Logical Memory II - Recall", "Faces II - Recognition",         "Verbal Paired Assoc II - Recall",
    "Family Pictures II - Recall", "Auditory Recognition - Delayed",
};

// Every subtest cell is padded with 7 spaces, for example "40       ".
constexpr ScoreColumn kSubtestColumns[] = {
    {.getter = "GetMoxPrimaryRawScore", .blanks = 7},
    {.getter = "GetMoxPrimaryScaledScore", .blanks = 7},
    {.getter = "GetMoxPrimaryRefGroup", .blanks = 7},
};

// One label for each of the kMoxAuditoryCompositeCount composites, in the order the getters number
// them.
constexpr std::array<const char*, kMoxAuditoryCompositeCount> kCompositeLabels = {
    "Single Trial Learning", "Learning Slope", "Retention", "Retrieval"};

// The sum and the percentile, each padded with 7 spaces.
constexpr ScoreColumn kCompositeColumns[] = {
    {.getter = "GetMoxAuditoryCompositeSum", .blanks = 7},
    {.getter = "GetMoxAuditoryCompositePercentile", .blanks = 7},
};

// One row a label, its scores read with the label's number; then the table
// drawn and the font reset.
template <std::size_t kCount>
void DrawScoreTable(ReportContext& report, const QString& where, ReportTable& table,
                    const std::array<const char*, kCount>& labels, std::span<const ScoreColumn> columns) {
  // Row i reads every column's getter with {i}, so the number of rows is the size of the label
  // array and the getters need to accept 0 to kCount-1.
  for (int i = 0; i < static_cast<int>(kCount); ++i) {
    report.step(where, [&] {
      // The labels are indexed by size_t, while ScoreCells takes the row number as an int.
      table.rows << LabelledRow(QLatin1String(labels[static_cast<std::size_t>(i)]),
                                ScoreCells(report, where, columns, {i}));
    });
  }
  // The table is drawn only after every row is added, and the font is reset after it is drawn.
  report.step(where, [&] { ReportDrawTable(report, table); });
  report.step(where, [&] { ReportResetFont(report.doc); });
}

}  // namespace

void ReportMoxPrimaryIndexScoreTable(ReportContext& report) {
  // The leading space lets this text follow a warning directly; the test's warning text ends "…
  // GetMoxAuditoryScaledScore. in ReportMox…".
  const QString where = QStringLiteral(" in ReportMoxPrimaryIndexScoreTable");
  // Header cells are centered (^) and body score cells right-aligned (>), on the same widths. The
  // last column stays left-aligned in the body. The total width is 2720+1080+1080+1530+840+2200 =
  // 9450.
  ReportTable table{.headerFormat = QStringLiteral("<+2720|^+1080|^+1080|^+1530|^+840|^+2200;"),
                    .bodyFormat = QStringLiteral("<+2720|>+1080|>+1080|>+1530|>+840|<+2200;"),
                    .title = QStringLiteral("Summary of MOX-III Primary Index Scores")};
  // The interval header is built inside a step because it reads GetMoxOption {1}. The fake's
  // default gives "95% Conf. Interval"; "90%" or an empty text gives "90% Conf. Interval".
  report.step(where, [&] {
    table.headerText = QStringLiteral("Primary Indexes|Sum of SS|Index Score|") +
                       IntervalHeader(report.text(where, "GetMoxOption", {1})) +
                       QStringLiteral("|PR|Qualitative Description;");
  });
  // Eight index rows, each reading the five index getters with its number.
  DrawScoreTable(report, where, table, kMoxIndexLabels, kIndexColumns);
}

void ReportMoxPrimarySubtestScoreTable(ReportContext& report) {
  // The header needs no getter, so it is set directly rather than in a step; the widths total 4320
  // + 3×1080 = 7560.
  ReportTable table{.headerFormat = QStringLiteral("<+4320|^+1080|^+1080|^+1080;"),
                    .bodyFormat = QStringLiteral("<+4320|>+1080|>+1080|>+1080;"),
                    .headerText = QStringLiteral("Primary Subtest Scores|Raw Score|Age SS|Ref SS;"),
                    .title = QStringLiteral("Summary of MOX-III Primary Subtest Scores")};
  DrawScoreTable(report, QStringLiteral(" in ReportMoxPrimarySubtestScoreTable"), table, kSubtestLabels,
                 kSubtestColumns);
}

void ReportMoxAuditoryCompositeScores(ReportContext& report) {
  // The widths total 4320 + 2×1080 = 6480.
  ReportTable table{.headerFormat = QStringLiteral("<+4320|^+1080|^+1080;"),
                    .bodyFormat = QStringLiteral("<+4320|>+1080|>+1080;"),
                    .headerText = QStringLiteral("Composite Scores|Sum of SS|PR;"),
                    .title = QStringLiteral("Auditory Process Composite Scores")};
  DrawScoreTable(report, QStringLiteral(" in ReportMoxAuditoryCompositeScores"), table, kCompositeLabels,
                 kCompositeColumns);
}
