// The auditory process subtest scores and the supplemental subtest scores:
// score rows under group rows in capitals, and with gray bars on only the
// group rows are gray.

#include <span>

#include "mox_sections.h"
#include "report_context.h"
#include "report_page.h"
#include "report_table.h"
#include "score_row.h"

namespace {

// A row of a grouped table: a group heading (score -1) or a score's label
// with the library number of the score.
struct GroupedRow {
  const char* label;
  int score = -1;
};

constexpr GroupedRow kAuditoryRows[] = {
    {"LOGICAL MEMORY I"},       {"   1st Recall Total Score", 0}, {"   Learning Slope", 1},
    {"VERBAL PAIRED ASSOC I"},  {"   1st Recall Total Score", 2}, {"   Learning Slope", 3},
    {"LOGICAL MEMORY II"},      {"   Percent Retention", 4},
    {"VERBAL PAIRED ASSOC II"}, {"   Percent Retention", 5},
};

constexpr ScoreColumn kAuditoryColumns[] = {
    {.getter = "GetMoxAuditoryRawScore", .blanks = 7},
    {.getter = "GetMoxAuditoryScaledScore", .blanks = 7},
    {.getter = "GetMoxAuditoryRefGroup", .blanks = 7},
};

constexpr GroupedRow kSupplementalRows[] = {
    {"INFORMATION/ORIENTATION"},
    {"   Total Score", 0},
    {"LOGICAL MEMORY I"},
    {"   Thematic Total Score", 1},
    {"WORD LISTS I"},
    {"   1st Recall Total Score", 2},
    {"   Recall Total Score", 3},
    {"   Learning Slope", 4},
    {"   Contrast 1", 5},
    {"   Contrast 2", 6},
    {"VISUAL REPRODUCTION I"},
    {"   Recall Total Score", 7},
    {"SPATIAL SPAN"},
    {"   Forward Total Score", 8},
    {"   Backward Total Score", 9},
    {"MENTAL CONTROL"},
    {"   Total Score", 10},
    {"DIGIT SPAN"},
    {"   Total Score", 11},
    {"LOGICAL MEMORY II"},
    {"   Thematic Total Score", 12},
    {"FACES II"},
    {"   Percent Retention", 13},
    {"FAMILY PICTURES II"},
    {"   Percent Retention", 14},
    {"WORD LISTS II"},
    {"   Recall Total Score", 15},
    {"   Recognition Total Score", 16},
    {"   Percent Retention", 17},
    {"VISUAL REPRODUCTION II"},
    {"   Recall Total Score", 18},
    {"   Recognition Total Score", 19},
    {"   Copy Total", 20},
    {"   Discrimination Total Score", 21},
    {"   Percent Retention", 22},
};

constexpr ScoreColumn kSupplementalColumns[] = {
    {.getter = "GetMoxSupplementalRawScore", .blanks = 5},
    {.getter = "GetMoxSupplementalScaledScore", .blanks = 5},
    {.getter = "GetMoxSupplementalRefGroup", .blanks = 5},
    {.getter = "GetMoxSupplementalScaledScorePR", .blanks = 5},
    {.getter = "GetMoxSupplementalRefGroupPR", .blanks = 5},
};

// The body rows of a grouped table, and which of them are group rows. A
// failing getter leaves its cell blank.
void AddGroupedRows(ReportContext& report, const QString& where, ReportTable& table,
                    std::span<const GroupedRow> rows, std::span<const ScoreColumn> columns) {
  for (const GroupedRow& row : rows) {
    const bool group = row.score < 0;
    table.rows << (group ? QLatin1String(row.label) + QStringLiteral("| | |;")
                         : LabelledRow(QLatin1String(row.label), ScoreCells(report, where, columns, {row.score})));
    table.groupRows.push_back(group);
  }
}

}  // namespace

void ReportMoxAuditoryProcessScoreTable(ReportContext& report) {
  const QString where = QStringLiteral(" in ReportMoxAuditoryProcessScoreTable");
  ReportTable table{.headerFormat = QStringLiteral("<+3600|^+1080|^+1080|^+1080;"),
                    .bodyFormat = QStringLiteral("<+3600|>+1080|>+1080|>+1080;"),
                    .headerText = QStringLiteral("Subtest Scores|Raw Score|Age SS|Ref SS;"),
                    .title = QStringLiteral("Auditory Process Subtest Total Scores")};
  AddGroupedRows(report, where, table, kAuditoryRows, kAuditoryColumns);
  ReportDrawTable(report, table, where);
  report.step(where, [&] { ReportResetFont(report.doc); });
}

// Always on a page of its own, so it keeps no room.
void ReportMoxSupplementalScores(ReportContext& report) {
  const QString where = QStringLiteral(" in ReportMoxSupplementalScores");
  printdoc::PrintDocument& doc = report.doc;
  ReportTable table{
      .headerFormat = QStringLiteral("<+3600|^+900|^+1800|^+1800;"),
      .bodyFormat = QStringLiteral("<+3600|>+900|>+900|>+900|>+900|>+900;"),
      // The wide header cells wrap: "Age" and "Ref" fall over the two body columns below each.
      .headerText =
          QStringLiteral("Supplemental Subtests|Raw Score| Scaled Scores Age      Ref|   Percentiles   Age      Ref;")};
  AddGroupedRows(report, where, table, kSupplementalRows, kSupplementalColumns);
  report.step(where, [&] {
    doc.newPage();
    doc.printParagraph(QString());
    doc.printParagraph(QString());
    ReportTableTitle(doc, QStringLiteral("Supplemental Subtest Scores"));
  });
  report.step(where, [&] { doc.setFontSize(11); });
  DrawRuledRows(report, table, 10, where);
  report.step(where, [&] {
    doc.setSpaceBefore(25);
    doc.setSpaceAfter(25);
    ReportResetFont(doc);
  });
}
