// The report's page events on a real page layout.

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "fake_report.h"
#include "flow_document.h"
#include "page_events.h"
#include "qt_test_app.h"
#include "report_context.h"
#include "report_create.h"
#include "report_page.h"
#include "report_table.h"

using namespace printdoc;

namespace {

// The x of every vertical line on a page (the table's column lines).
std::set<double> ColumnLines(const Page& page) {
  std::set<double> xs;
  for (const PageItem& item : page.items) {
    // A line whose two ends share an x is vertical; the set keeps each column x once, whatever the
    // number of rows.
    if (const auto* line = std::get_if<LineShape>(&item); line != nullptr && line->from.x() == line->to.x()) {
      xs.insert(line->from.x());
    }
  }
  return xs;
}

std::vector<const TextRun*> Runs(const Page& page, const QString& text) {
  std::vector<const TextRun*> runs;
  for (const PageItem& item : page.items) {
    if (const auto* run = std::get_if<TextRun>(&item); run != nullptr && run->text == text) runs.push_back(run);
  }
  return runs;
}

void LongTable(ReportContext& report) {
  // Header and body share the column widths, so the ruled lines fall at the same x on every page.
  ReportTable table{.headerFormat = QStringLiteral("<+3240|^+900|^+1800;"),
                    .bodyFormat = QStringLiteral("<+3240|>+900|>+1800;"),
                    .headerText = QStringLiteral("Subtest|Raw Score|Cumulative Percentage;"),
                    .title = QStringLiteral("A Long Table")};
  // 110 rows are enough for the table to run over three pages, as the test expects.
  for (int i = 1; i <= 110; ++i) table.rows << QStringLiteral("Row %1|%1    |%1%    ;").arg(i);
  ReportDrawTable(report, table);
}

void FillsThePage(ReportContext& report) {
  while (report.doc.currentY() < NoticeTop(report.doc) + 100) report.doc.printParagraph(QStringLiteral("filler"));
}

// Holds the fake inputs and the document together, so the pages can still be read after Build
// returns.
struct Built {
  FakeReport fake;
  FlowDocument doc;
};

void Build(Built& built, SectionWriter writer) {
  const std::array<ReportSection, 1> sections = {{{.index = 0, .roomNeeded = 0, .writer = writer}}};
  const ReportSections reportSections{sections, {}};
  // With the heading off and only switch 0 on, the given writer is the only content in the body.
  built.fake.inputs.options.reportHeading = 0;
  built.fake.inputs.options.zantSections.fill(0);
  built.fake.inputs.options.zantSections[0] = 1;
  ReportContext report(built.doc, built.fake.inputs, reportSections);
  // The handler is attached before startDocument so page events fire from the first page, and it
  // is detached afterwards because `events` is local to Build.
  ReportPageEvents events(report);
  built.doc.setEventHandler(&events);
  built.doc.startDocument();
  ReportPageSetup(built.doc);
  ReportCreate(report);
  built.doc.endDocument();
  built.doc.setEventHandler(nullptr);
}

TEST(ReportLayout, ATableBrokenAcrossPagesKeepsItsLeftEdgeAndRules) {
  Built built;
  Build(built, LongTable);
  // Page 2 ends with its running header, a table of its own, in the middle of this one.
  ASSERT_EQ(built.doc.pageCount(), 3);
  const std::set<double> first = ColumnLines(built.doc.page(1));
  EXPECT_EQ(first.size(), 4u);
  // 1440 is the left margin set by ReportPageSetup, so the table's leftmost line sits on the
  // margin.
  EXPECT_EQ(*first.begin(), 1440);
  EXPECT_EQ(ColumnLines(built.doc.page(2)), first);
  EXPECT_EQ(ColumnLines(built.doc.page(3)), first);
  // The rows on the new page are set like those before the break.
  const TextRun* before = Runs(built.doc.page(1), QStringLiteral("Row 2")).front();
  const TextRun* after = Runs(built.doc.page(3), QStringLiteral("Row 110")).front();
  EXPECT_EQ(after->x, before->x);
  EXPECT_EQ(after->font, before->font);
  // Page 2 carries the running header "Page 2"; page 3 repeats the same column lines.
  EXPECT_EQ(Runs(built.doc.page(2), QStringLiteral("Page 2")).size(), 1u);
}

TEST(ReportLayout, AFullLastPagePutsTheNoticeOnANewPage) {
  Built built;
  Build(built, FillsThePage);
  ASSERT_EQ(built.doc.pageCount(), 2);
  EXPECT_TRUE(Runs(built.doc.page(1), QStringLiteral("First notice line.")).empty());
  const std::vector<const TextRun*> notice = Runs(built.doc.page(2), QStringLiteral("First notice line."));
  ASSERT_EQ(notice.size(), 1u);
  // The notice starts at 14860 in 8 point; the filler stays on page 1, because the final step of
  // ReportCreate opens the new page.
  EXPECT_EQ(notice.front()->top, 14860);
  EXPECT_EQ(notice.front()->font.size, 8);
  EXPECT_TRUE(Runs(built.doc.page(2), QStringLiteral("filler")).empty());
}

}  // namespace
