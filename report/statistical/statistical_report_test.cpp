/*
 * Tests the Statistical report on a FakeReport's inputs. It covers which battery choices, age
 * captions, section switches and raw scores give content, and that the MOX-III part opens on
 * exactly one new page, read from a RecordingDocument's log. On real PDF output it checks the
 * section order, the running header and page numbers, and the closing notice on the last page. It
 * also checks that a finished build leaves no report events on the document.
 */
#include "statistical_report.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include "fake_report.h"
#include "flow_document.h"
#include "pdf_text.h"
#include "printer_device.h"
#include "recording_document.h"
#include "qt_test_app.h"
#include "temp_dir.h"

namespace {

TEST(StatisticalReportHasContent, OnlyWhenASectionWouldPrintForAChosenBattery) {
  // Used as a ZANT-III age caption in the case that expects no content because there is no age.
  const QString none = QStringLiteral("Age is out of range.");
  const struct {
    const char* name;
    bool zantChosen;
    QString zantAge;
    std::vector<int> zantSwitchesOn;
    bool rawScores;  // of both batteries
    bool moxChosen;
    std::vector<int> moxSwitchesOn;
    bool expected;
  } cases[] = {
      {"a table", true, {}, {0}, true, false, {0}, true},
      {"every switch off", true, {}, {}, true, false, {0}, false},
      {"a graph with scores", true, {}, {2}, true, false, {}, true},
      {"a graph without scores", true, {}, {2, 4, 5}, false, false, {}, false},
      {"a table without scores", true, {}, {0}, false, false, {}, true},
      {"ZANT-III not chosen", false, {}, {0}, true, false, {0}, false},
      {"no ZANT-III age", true, none, {0}, true, false, {}, false},
      {"MOX-III chosen, a table on", false, {}, {}, true, true, {7}, true},
      {"MOX-III chosen, only graphs without scores", false, {}, {}, false, true, {1, 3, 6}, false},
      {"MOX-III chosen, only the sections without a table", false, {}, {}, true, true, {11, 12}, false},
  };
  // By the cases' names and expectations, ZANT-III switch 2 and the set 2, 4, 5 are graphs, as are
  // MOX-III 1, 3 and 6. MOX-III 11 and 12 give no content even with scores.
  for (const auto& c : cases) {
    FakeReport fake;
    ReportInputs& in = fake.inputs;
    in.selection.zant = c.zantChosen;
    in.selection.mox = c.moxChosen;
    // An empty zantAge leaves the fake's own caption in place.
    if (!c.zantAge.isEmpty()) in.zantAgeCaption = c.zantAge;
    // The MOX-III age is always set, so the MOX-III cases depend only on the choice, the switches
    // and the scores.
    in.moxAgeCaption = QStringLiteral("40 years 1 month 1 day");
    // Every switch is cleared first, so only the listed sections are on.
    in.options.zantSections.fill(0);
    for (int index : c.zantSwitchesOn) in.options.zantSections[static_cast<std::size_t>(index)] = 1;
    in.options.moxSections.fill(0);
    for (int index : c.moxSwitchesOn) in.options.moxSections[static_cast<std::size_t>(index)] = 1;
    if (!c.rawScores) {
      // Overwrites the raw-score getters of both batteries with the empty text, the missing value,
      // for the cases without scores.
      for (int slot = 0; slot < 21; ++slot) fake.scores.setText("GetZantRawScore", {slot}, QString());
      for (int detail = 0; detail < 53; ++detail) fake.scores.setText("GetMoxDetailScore", {detail}, QString());
    }
    EXPECT_EQ(StatisticalReportHasContent(in), c.expected) << c.name;
  }
}

// Both batteries, ZANT-III section 0 and one MOX-III section: the MOX-III part
// starts on a page of its own, opened by the engine for a table and by the
// section itself otherwise, never twice.
TEST(StatisticalReportBothBatteries, TheMoxPartStartsOnOneNewPage) {
  // Each case gives the one MOX-III section switched on and the title of the first paragraph it
  // prints.
  const struct {
    int first;
    const char* title;
  } cases[] = {
      {0, "Summary of MOX-III Primary Index Scores"},
      {5, "Auditory Process Composite Scores"},
      {10, "Ability-Memory Differences - Simple Difference Method"},
      {1, "Graph of MOX-III Primary Index Scores"},
      {6, "Graph of MOX-III Auditory Composite Scores"},
      {7, "Supplemental Subtest Scores"},
      {13, "MOX-III Raw Scores - Part 1"},
  };
  for (const auto& c : cases) {
    FakeReport fake;
    ChooseBothBatteries(fake.inputs);
    fake.inputs.options.zantSections.fill(0);
    fake.inputs.options.zantSections[0] = 1;
    fake.inputs.options.moxSections.fill(0);
    fake.inputs.options.moxSections[static_cast<std::size_t>(c.first)] = 1;
    printdoc::RecordingDocument doc;
    BuildStatisticalReport(doc, fake.inputs);
    const QStringList log = doc.log();
    // ASSERT_GT against 0 requires something, such as the report's heading, to be logged before
    // the ZANT-III section title.
    const qsizetype zant = log.indexOf(QStringLiteral("printParagraph(IQ Scores Summary)"));
    const qsizetype mox = log.indexOf(QStringLiteral("printParagraph(%1)").arg(QLatin1String(c.title)));
    ASSERT_GT(zant, 0) << c.first;
    ASSERT_GT(mox, zant) << c.first;
    // Counts the newPage() entries from the ZANT-III title up to the MOX-III title, and requires
    // exactly one, whoever opens it.
    EXPECT_EQ(log.mid(zant, mox - zant).count(QStringLiteral("newPage()")), 1) << c.first;
    // An empty list of asked prompts means no step of the build was warned of.
    EXPECT_TRUE(fake.prompter.asked().empty()) << fake.prompter.texts().join(u'|').toStdString();
  }
}

// Writes the fake's inputs to report.pdf in a temporary directory and returns the path.
class StatisticalReportPdfTest : public ::testing::Test {
 protected:
  QString write() {
    const QString path = QString::fromStdString((dir.path() / "report.pdf").string());
    WriteStatisticalReportPdf(fake.inputs, path);
    return path;
  }

  FakeReport fake;
  TempDir dir;
};

TEST_F(StatisticalReportPdfTest, EverySectionInOrderWithHeaderAndNotice) {
  const QString path = write();
  const QStringList pages = PdfPageTexts(path);
  // The extracted texts must cover every page of the file.
  ASSERT_EQ(pages.size(), PdfPageCount(path));
  ASSERT_GE(pages.size(), 6);
  // Joined with form feeds, so that one search runs across page breaks.
  const QString all = pages.join(u'\f');
  const char* titles[] = {"ZANT-III Statistical Report",
                          "IQ Scores Summary",
                          "Index Scores Summary",
                          "Graph of ZANT-III IQ and Index Scores",
                          "Subtest Scores Summary",
                          "Graph of ZANT-III Subtest Scaled Scores by Scale",
                          "Graph of ZANT-III Subtest Scaled Scores by Index",
                          "IQ and Index Differences",
                          "Differences Between Subtest and Mean of Subtest Scores",
                          "Digit Span Discrepancies",
                          "Digit Symbol Optional Procedures",
                          "ZANT-III Raw Scores"};
  // Each title is searched from where the previous one was found, so the titles must appear in
  // this order. A missing title fails but leaves the position unchanged, so the titles after it
  // are still checked.
  qsizetype at = 0;
  for (const char* title : titles) {
    const qsizetype found = all.indexOf(QLatin1String(title), at);
    EXPECT_GT(found, at - 1) << title;
    if (found >= 0) at = found;
  }
  for (qsizetype page = 0; page < pages.size(); ++page) {
    // MultilineOption lets $ match at the end of any line, so the page number may close any line
    // of the page.
    const QRegularExpression pageNumber(QStringLiteral("Page (\\d+)\\s*$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pageNumber.match(pages[page]);
    // The first page carries no running header. Each later page shows its own number and the
    // client's name.
    if (page == 0) {
      EXPECT_FALSE(match.hasMatch()) << "no running header on the first page";
    } else {
      ASSERT_TRUE(match.hasMatch()) << page + 1;
      EXPECT_EQ(match.captured(1).toInt(), page + 1);
      EXPECT_TRUE(pages[page].contains(QStringLiteral("Jane Q. Sample"))) << page + 1;
    }
    // The notice appears on the last page and on no other.
    EXPECT_EQ(pages[page].contains(QStringLiteral("First notice line.")), page + 1 == pages.size()) << page + 1;
  }
  // The writer's version line closes the report.
  EXPECT_TRUE(pages.last().contains(QStringLiteral("ZANT-III-MOX-III Writer version 1.1.0.0")));
  EXPECT_TRUE(fake.prompter.asked().empty()) << fake.prompter.texts().join(u'|').toStdString();
}

TEST_F(StatisticalReportPdfTest, TheBuildLeavesTheDocumentWithoutTheReportsEvents) {
  printdoc::FlowDocument doc;
  BuildStatisticalReport(doc, fake.inputs);
  const int pages = doc.pageCount();
  // Nothing of the report runs on a later print.
  doc.setDeviceName(printdoc::kPdfDeviceName);
  doc.setDevicePort(QString::fromStdString((dir.path() / "again.pdf").string()));
  doc.printPages(1, pages);
  // The page count stays the same after printing again, and the second PDF has the same number of
  // pages.
  EXPECT_EQ(doc.pageCount(), pages);
  EXPECT_EQ(PdfPageCount(QString::fromStdString((dir.path() / "again.pdf").string())), pages);
}

}  // namespace
