/*
 * Builds reports against a recording document and checks the page-end routine through its call
 * log: the running header's pages and contents, the date format, the notice's place and single
 * printing, the page header option, setting restoration, and a failing name getter.
 */
#include "page_events.h"

#include <gtest/gtest.h>

#include "qt_test_app.h"
#include "recorded_report.h"
#include "report_page.h"

namespace {

// The first argument of each printTable call, in call order.
QStringList Tables(const RecordedReport& recorded) {
  QStringList tables;
  for (const auto& call : recorded.doc.callsTo(QStringLiteral("printTable"))) tables << call.arguments[0];
  return tables;
}

// Two new pages and the document's end give three page ends, and only pages 2 and 3 get a header.
TEST(ReportPageHeaderFooter, TheRunningHeaderStandsOnEveryPageButTheFirst) {
  RecordedReport recorded;
  recorded.doc.newPage();
  recorded.doc.newPage();
  recorded.doc.endDocument();
  EXPECT_EQ(Tables(recorded), (QStringList{"3360|^3360|>3360;Jane Q. Sample|06/12/2024|Page 2;",
                                           "3360|^3360|>3360;Jane Q. Sample|06/12/2024|Page 3;"}));
  // Above the top margin, in small print.
  const QStringList log = recorded.doc.log();
  // The header table must follow directly after the position and size calls.
  const qsizetype table = log.indexOf(QStringLiteral("printTable(3360|^3360|>3360;Jane Q. Sample|06/12/2024|Page 2;)"));
  ASSERT_GE(table, 2);
  // 360 is the top margin less 360, with a 720 top margin.
  EXPECT_EQ(log[table - 2], QStringLiteral("setCurrentY(360)"));
  EXPECT_EQ(log[table - 1], QStringLiteral("setFontSize(8)"));
}

// Date format 2 turns the default 06/12/2024 into 12/06/2024.
TEST(ReportPageHeaderFooter, TheHeaderDateFollowsTheDateFormat) {
  RecordedReport recorded;
  recorded.fake.inputs.options.dateFormat = 2;
  recorded.doc.newPage();
  recorded.doc.endDocument();
  EXPECT_EQ(Tables(recorded), QStringList{"3360|^3360|>3360;Jane Q. Sample|12/06/2024|Page 2;"});
}

// The flag is set just before the document's end, so the notice lands on the final page.
TEST(ReportPageHeaderFooter, TheNoticeEndsTheLastPageOnly) {
  RecordedReport recorded;
  recorded.doc.newPage();
  recorded.report.gReportLastPage = true;
  recorded.doc.endDocument();
  const QStringList log = recorded.doc.log();
  const qsizetype notice = log.indexOf(QStringLiteral("printParagraph(First notice line.)"));
  ASSERT_GT(notice, 0);
  EXPECT_EQ(log.mid(notice, 3), (QStringList{"printParagraph(First notice line.)", "printParagraph(Second notice line.)",
                                             "printParagraph(ZANT-III-MOX-III Writer version 1.1.0.0)"}));
  // The notice's position, 14860, is set before the notice's first line.
  EXPECT_TRUE(log.mid(0, notice).contains(QStringLiteral("setCurrentY(14860)")));
  // The notice appears once, and the routine clears the flag afterwards.
  EXPECT_EQ(recorded.doc.printedTexts().count(QStringLiteral("First notice line.")), 1);
  EXPECT_FALSE(recorded.report.gReportLastPage);
}

// With pageHeader 0 the routine returns at once, so neither tables nor paragraphs are printed.
TEST(ReportPageHeaderFooter, WithThePageHeaderOffNeitherHeaderNorNoticeIsPrinted) {
  RecordedReport recorded;
  recorded.fake.inputs.options.pageHeader = 0;
  recorded.doc.newPage();
  recorded.report.gReportLastPage = true;
  recorded.doc.endDocument();
  EXPECT_TRUE(Tables(recorded).isEmpty());
  EXPECT_TRUE(recorded.doc.printedTexts().isEmpty());
}

TEST(ReportPageHeaderFooter, EverySettingItChangesIsRestored) {
  RecordedReport recorded;
  printdoc::PrintDocument& doc = recorded.doc;
  doc.newPage();
  // As in the middle of a table's notes.
  doc.setFontSize(10);
  doc.setFontBold(true);
  doc.setAlignment(kTableAlignment);
  doc.setTableBorder(printdoc::kBorderBodyRows);
  doc.setSpaceBefore(25);
  doc.setSpaceAfter(25);
  doc.setLeftIndent(0);
  doc.setRightIndent(0);
  doc.setTextColor({10, 20, 30});
  const printdoc::DocumentSettings before = recorded.doc.settings();
  recorded.report.gReportLastPage = true;
  // Called directly, so the page end happens without a new page.
  ReportPageHeaderFooter(recorded.report);
  const printdoc::DocumentSettings after = recorded.doc.settings();
  EXPECT_EQ(after.font, before.font);
  EXPECT_EQ(after.textColor, before.textColor);
  EXPECT_EQ(after.paragraph.alignment, before.paragraph.alignment);
  EXPECT_EQ(after.paragraph.spaceBefore, before.paragraph.spaceBefore);
  EXPECT_EQ(after.paragraph.spaceAfter, before.paragraph.spaceAfter);
  EXPECT_EQ(after.paragraph.leftIndent, before.paragraph.leftIndent);
  EXPECT_EQ(after.paragraph.rightIndent, before.paragraph.rightIndent);
  EXPECT_EQ(after.margins.bottom, before.margins.bottom);
  EXPECT_EQ(after.tableBorder, before.tableBorder);
  // Makes sure the routine really printed, so equal settings do not come from doing nothing.
  EXPECT_FALSE(Tables(recorded).isEmpty());
}

// The name getter throws, and the header still prints with an empty name cell.
TEST(ReportPageHeaderFooter, AFailingNameIsWarnedOfAndThePageStillEnds) {
  RecordedReport recorded;
  recorded.fake.scores.failOn("GetCaseFullName");
  recorded.doc.newPage();
  recorded.doc.endDocument();
  // The warning is the failure's description followed directly by the `where` text, which starts
  // with a space.
  EXPECT_EQ(recorded.fake.prompter.texts(),
            QStringList{"The scoring library failed in GetCaseFullName. in ReportPageHeaderFooter"});
  EXPECT_EQ(Tables(recorded), QStringList{"3360|^3360|>3360;|06/12/2024|Page 2;"});
}

}  // namespace
