/*
 * Tests of the two MOX-III raw-score pages, each run on a RecordedReport whose fake score source
 * and document log every call. ShadedRows joins each body row's text with its shade, so one
 * expectation checks both. The Part 1 tests check the page break, the title texts, the particulars
 * tables with their column formats, and the date format. The Part 2 test checks the header with
 * the name alone, the shading with gray bars off, and the order of the spacing calls.
 */
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "mox_sections.h"
#include "qt_test_app.h"
#include "recorded_report.h"

namespace {

using printdoc::RecordedCall;

// Each body row with its shade: "row [shade]".
QStringList ShadedRows(const RecordedReport& recorded) {
  QStringList rows;
  for (const RecordedCall& call : recorded.doc.callsTo(QStringLiteral("addTableRows"))) {
    // Calls whose argument 2 is empty are left out; for the rest, argument 2 holds the row text
    // and argument 4 its shade.
    if (!call.arguments[2].isEmpty()) rows << call.arguments[2] + QStringLiteral(" [") + call.arguments[4] + u']';
  }
  return rows;
}

TEST(MoxDataTablePart1, TheParticularsThenEachFrameWithItsDetailScores) {
  RecordedReport recorded;
  // Blanking detail score 2 leaves the Thematic Unit row below with its padding only; the row is
  // still printed.
  recorded.fake.scores.setText("GetMoxDetailScore", {2}, QString());  // not entered
  ReportMoxDataTablePart1(recorded.report);
  // Part 1 opens a new page before anything else.
  EXPECT_EQ(recorded.doc.log().first(), QStringLiteral("newPage()"));
  EXPECT_EQ(recorded.doc.printedTexts(), (QStringList{" ", "MOX-III Raw Scores - Part 1"}));
  // Three particulars rows of two cells each come first, then the column header of the score
  // table.
  EXPECT_EQ(recorded.headerRows(), (QStringList{"Name: Jane Q. Sample|Age: 74 years 3 months 4 days;",
                                                "Examiner: R. Diaz|Sex: Female;",
                                                "Date Tested: 06/11/2024|Date of Birth: 03/07/1950;",
                                                "Subtest|Raw Score      ;"}));
  // With the default options, section headings are shaded #c0c0c0 and detail rows are not. The
  // last row, "  |  |  ;", closes the table.
  EXPECT_EQ(ShadedRows(recorded), (QStringList{"2. Logical Memory I | ; [#c0c0c0]",
                                               "      Story A - Recall Unit (0 to 25)|14          ; [none]",
                                               "      Story A - Thematic Unit (0 to 7)|          ; [none]",
                                               "7. Visual Reproduction I (Optional) | ; [#c0c0c0]",
                                               "      See section 17| ; [none]", "  |  |  ; [none]"}));
  // Each particular is a table of its own; the score table starts another.
  const std::vector<RecordedCall> tables = recorded.doc.callsTo(QStringLiteral("addTableRows"));
  // The first four addTableRows calls are the three particulars tables and the column header, and
  // all of them pass "false" as argument 5.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(tables[static_cast<std::size_t>(i)].arguments[5], QStringLiteral("false")) << i;
  // The particulars cells are 3600 + 3240 = 6840 wide, the same width Part 2 gives its single name
  // cell.
  EXPECT_EQ(tables[0].arguments[0], QStringLiteral("<+3600|<+3240;"));
  // The score table's two columns are also 5040 + 1800 = 6840 wide.
  EXPECT_EQ(tables[3].arguments[0], QStringLiteral("+<5040|>+1800;"));
}

TEST(MoxDataTablePart2, TheNameAloneThenTheSubHeadingsOfTheDesigns) {
  RecordedReport recorded;
  // With gray bars off, even the section heading below is unshaded.
  recorded.fake.inputs.options.grayBars = false;
  ReportMoxDataTablePart2(recorded.report);
  EXPECT_EQ(recorded.doc.printedTexts(), (QStringList{" ", "MOX-III Raw Scores - Part 2"}));
  EXPECT_EQ(recorded.headerRows(), (QStringList{"Name: Jane Q. Sample", "Subtest|Raw Score      ;"}));
  // The name gets one cell spanning the whole 6840 width.
  EXPECT_EQ(recorded.doc.callsTo(QStringLiteral("addTableRows")).front().arguments[0], QStringLiteral("<+6840;"));
  // The Immediate, Delayed and Direct Copy sub-headings carry no indent, unlike the design rows
  // under them.
  EXPECT_EQ(ShadedRows(recorded), (QStringList{"17. Visual Reproduction II (Optional) | ; [none]",
                                               "      Recognition Total Score (0 to 48)|38          ; [none]",
                                               "Immediate| ; [none]", "      Design A (0 to 10)|8          ; [none]",
                                               "Delayed| ; [none]", "      Design A (0 to 10)|6          ; [none]",
                                               "Direct Copy| ; [none]", "      Design A (0 to 10)|10          ; [none]",
                                               "  |  |  ; [none]"}));
  // Spacing 10 is set and the base font clears it before the tables.
  const QStringList log = recorded.doc.log();
  const qsizetype spacing = log.indexOf(QStringLiteral("setSpaceBefore(10)"));
  ASSERT_GT(spacing, 0);
  // The search starts at the spacing call, so a reset that never comes gives -1 and fails this
  // check.
  EXPECT_GT(log.indexOf(QStringLiteral("setSpaceBefore(0)"), spacing),
            spacing);
  // The reset must come before the first addTableRows call anywhere in the log.
  EXPECT_LT(log.indexOf(QStringLiteral("setSpaceBefore(0)"), spacing),
            log.indexOf(QRegularExpression(QStringLiteral("^addTableRows.*"))));
}

TEST(MoxDataTablePart1, DatesInTheChosenFormat) {
  RecordedReport recorded;
  // Format 2 is dd/mm/yyyy, so 06/11/2024 prints as 11/06/2024.
  recorded.fake.inputs.options.dateFormat = 2;
  ReportMoxDataTablePart1(recorded.report);
  // Index 2 is the third header row, the one holding the dates.
  EXPECT_EQ(recorded.headerRows().value(2), QStringLiteral("Date Tested: 11/06/2024|Date of Birth: 07/03/1950;"));
}

}  // namespace
