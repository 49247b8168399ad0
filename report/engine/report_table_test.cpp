/*
 * Checks RowText's joining and the document calls ReportDrawTable records through a RecordedReport
 * fake. The tests cover the order of paragraphs, spacing, borders and rows, and gray shading on
 * alternate rows and its absence when the option is off. They also cover the page break decided by
 * the requested room, and the absence of any call for a table without rows.
 */
#include "report_table.h"

#include <gtest/gtest.h>

#include "qt_test_app.h"
#include "recorded_report.h"

namespace {

// Three body rows, so with alternating shading only the second row, "two", is gray.
const ReportTable kTable{.headerFormat = QStringLiteral("<+3240|^+900;"),
                         .bodyFormat = QStringLiteral("<+3240|>+900;"),
                         .headerText = QStringLiteral("Subtest|Score;"),
                         .title = QStringLiteral("A Title"),
                         .rows = {QStringLiteral("one|1;"), QStringLiteral("two|2;"), QStringLiteral("three|3;")}};

TEST(RowText, JoinsCellsWithTheirBlanks) {
  // The "62" cell and the empty cell show that blanks follow the text, and only the last cell ends
  // in ';'.
  EXPECT_EQ(RowText({{QStringLiteral("Verbal IQ"), 0}, {QStringLiteral("62"), 4}, {QString(), 5}}),
            QStringLiteral("Verbal IQ|62    |     ;"));
}

TEST(ReportDrawTable, DrawsTitleAndARuledBoxWithGrayOnEverySecondRow) {
  RecordedReport recorded;
  ReportDrawTable(recorded.report, kTable);
  QStringList tableCalls;
  // Only table-related calls are kept, so any other calls made while drawing the title do not
  // affect the expected list.
  for (const QString& call : recorded.doc.log()) {
    if (call.startsWith(u"addTableRows") || call.startsWith(u"setTableBorder") || call.startsWith(u"printParagraph") ||
        call.startsWith(u"setSpace")) {
      tableCalls << call;
    }
  }
  // The two empty paragraphs come before the title. The 25-twip spacing is set before the header
  // row, and the borders go 6, 5, 2 for header, body and closing row.
  EXPECT_EQ(tableCalls,
            (QStringList{
                "printParagraph()", "printParagraph()", "printParagraph(A Title)", "setSpaceBefore(0)",
                "setSpaceAfter(0)", "setSpaceBefore(25)", "setSpaceAfter(25)", "setTableBorder(6)",
                "addTableRows(<+3240|^+900;, Subtest|Score;, , none, none, false)", "setTableBorder(5)",
                "addTableRows(<+3240|>+900;, , one|1;, none, none, true)",
                "addTableRows(<+3240|>+900;, , two|2;, none, #c0c0c0, true)",
                "addTableRows(<+3240|>+900;, , three|3;, none, none, true)", "setTableBorder(2)",
                "addTableRows(<+3240|>+900;, ,   |  |  ;, none, none, true)"}));
}

TEST(ReportDrawTable, WithoutGrayBarsNoRowIsShaded) {
  RecordedReport recorded;
  recorded.fake.inputs.options.grayBars = false;
  ReportDrawTable(recorded.report, kTable);
  // arguments[4] is the shading colour, logged as "none" when no colour is passed.
  for (const auto& call : recorded.doc.callsTo(QStringLiteral("addTableRows"))) {
    EXPECT_EQ(call.arguments[4], QStringLiteral("none")) << call.toString().toStdString();
  }
}

TEST(ReportDrawTable, KeepsATableTogetherByTheRoomAskedFor) {
  // The text area ends at 15840 - 720 = 15120 on Letter.
  const struct {
    int room;
    double y;
    bool newPage;
  } cases[] = {
      {2160, 12960, false},  // ends exactly at the foot
      {2160, 12961, true},
      {0, 15000, false},  // no room asked for: never a break
  };
  // 12960 + 2160 = 15120 lands exactly on the foot, so no break; one twip lower overshoots and
  // breaks. Every case must end with the request cleared to 0.
  for (const auto& c : cases) {
    RecordedReport recorded;
    recorded.report.gReportRoomNeeded = c.room;
    recorded.doc.setCurrentY(c.y);
    ReportDrawTable(recorded.report, kTable);
    EXPECT_EQ(recorded.doc.callsTo(QStringLiteral("newPage")).size(), c.newPage ? 1u : 0u) << c.room << " " << c.y;
    EXPECT_EQ(recorded.report.gReportRoomNeeded, 0);
  }
}

TEST(ReportDrawTable, ATableWithoutRowsPrintsNothingAndKeepsTheRoom) {
  RecordedReport recorded;
  recorded.report.gReportRoomNeeded = 5400;
  ReportTable empty = kTable;
  empty.rows.clear();
  ReportDrawTable(recorded.report, empty);
  // Not even the two empty paragraphs are printed.
  EXPECT_TRUE(recorded.doc.calls().empty());
  EXPECT_EQ(recorded.report.gReportRoomNeeded, 5400);
}

}  // namespace
