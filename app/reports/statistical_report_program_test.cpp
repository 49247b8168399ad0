// The Statistical report on the program's side: its inputs from the case in
// hand, its texts, and a whole report of a client scored by the library.

#include <QDate>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "flow_document.h"
#include "library/library_score_source.h"
#include "mox_sections.h"
#include "options/option_set.h"
#include "pdf_text.h"
#include "program/globals.h"
#include "recorded_report.h"
#include "reports/program_report_inputs.h"
#include "report_page.h"
#include "shell/program_texts.h"
#include "statistical_report.h"
#include "testing/program_fixture.h"
#include "testing/sample_client.h"

namespace {

// Loads the ZANT-III and MOX-III norm files through the scoring library before each test and fixes
// gVersion, so the version line can be searched for.
class StatisticalReportProgramTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    ASSERT_EQ(K32(LoadZantDataFiles)(TORVA_BIN_DIR "/zantdata/"), 0);
    ASSERT_EQ(K32(LoadMoxDataFiles)(TORVA_BIN_DIR "/moxdata/"), 0);
    gVersion = QStringLiteral("1.1.0.0");
  }

  // Every report here is laid out on Letter, so the page breaks do not depend on a printer.
  ReportInputs inputs(const ReportSelection& selection) {
    return ProgramReportInputs(scores, prompter, selection, printdoc::PageSize::letter());
  }

  LibraryScoreSource scores;
  // A Statistical choice of the ZANT-III alone; mox keeps its default.
  const ReportSelection zantOnly{.cancelled = false, .reportType = ReportSelection::kStatisticalChoice, .zant = true};
};

TEST_F(StatisticalReportProgramTest, TheRawScorePagesAreLabelledByTheScreens) {
  const std::vector<RawScoreFrame> frames = RawScoreFramesOf(ZantScoreFrames());
  // The ZANT-III screens give 14 frames; frame 7's rows use slots 10, 11, 18 and 19.
  ASSERT_EQ(frames.size(), 14u);
  EXPECT_EQ(frames[2].caption, QStringLiteral("3. Digit Symbol"));
  std::vector<int> digitSpan;
  for (const RawScoreLabel& label : frames[7].labels) digitSpan.push_back(label.slot);
  EXPECT_EQ(digitSpan, (std::vector<int>{10, 11, 18, 19})) << "the computed total is not a row";
  EXPECT_EQ(frames[7].labels[2].text, QStringLiteral("Forward (0, 2 to 9)"));
}

// The counts per frame add up to 23 on the first screen and 30 on the second, so the slots must
// run 0 to 52, and next ends at 53.
TEST_F(StatisticalReportProgramTest, TheMoxRawScorePagesFollowTheTwoScreens) {
  // Detail scores per frame, as the screens lay them out; the designs of
  // Visual Reproduction I are entered under section 17.
  const struct {
    const std::vector<ScoreFrame>& (*screen)();
    std::vector<int> perFrame;
  } screens[] = {{MoxScoreFrames1, {1, 6, 1, 4, 1, 6, 0, 1, 2, 1}}, {MoxScoreFrames2, {2, 5, 1, 2, 1, 2, 17}}};
  int next = 0;
  for (const auto& s : screens) {
    std::vector<int> counts;
    for (const RawScoreFrame& frame : RawScoreFramesOf(s.screen())) {
      counts.push_back(static_cast<int>(frame.labels.size()));
      // The numbering carries on from the first screen into the second with no gap or reset.
      for (const RawScoreLabel& label : frame.labels) EXPECT_EQ(label.slot, next++) << "detail scores run on";
    }
    EXPECT_EQ(counts, s.perFrame);
  }
  EXPECT_EQ(next, 53);
  const std::vector<RawScoreFrame> second = RawScoreFramesOf(MoxScoreFrames2());
  const std::vector<RawScoreLabel>& designs = second.back().labels;
  // The last frame's 17 labels are two labels, then three runs of five designs: Design A at 2, 7
  // and 12, and Design E at 6, 11 and 16.
  for (int run = 0; run < 3; ++run) {
    EXPECT_EQ(designs[static_cast<std::size_t>(2 + 5 * run)].text, QStringLiteral("Design A (0 to 10)")) << run;
    EXPECT_EQ(designs[static_cast<std::size_t>(6 + 5 * run)].text, QStringLiteral("Design E (0 to 32)")) << run;
  }

  // Page 1: 10 frame rows, 23 detail rows and the pointer to section 17;
  // page 2: 7 frame rows, 30 detail rows and the three sub-headings.
  RecordedReport recorded;
  recorded.fake.inputs.moxRawScoreFrames1 = RawScoreFramesOf(MoxScoreFrames1());
  recorded.fake.inputs.moxRawScoreFrames2 = second;
  // Clears the recorded calls, draws one page through its function and returns that page's body
  // rows.
  const auto rowsOf = [&](void (*page)(ReportContext&)) {
    recorded.doc.clearCalls();
    page(recorded.report);
    QStringList rows = recorded.bodyRows();
    rows.removeLast();  // the closing row
    return rows;
  };
  const QStringList first = rowsOf(ReportMoxDataTablePart1);
  // 23 is the first screen's total from the table above.
  EXPECT_EQ(first.size(), 10 + 23 + 1);
  // Rows that begin with a number, a dot and a space are the frame captions: 10 on the first page.
  EXPECT_EQ(first.filter(QRegularExpression(QStringLiteral("^\\d+\\. "))).size(), 10);
  EXPECT_EQ(first.value(18), QStringLiteral("6. Word Lists I (Optional) | ;"));
  EXPECT_TRUE(first.contains(QStringLiteral("      See section 17| ;")));
  const QStringList page2 = rowsOf(ReportMoxDataTablePart2);
  // 30 is the second screen's total; the 3 extra rows are the design sub-headings.
  EXPECT_EQ(page2.size(), 7 + 30 + 3);
  EXPECT_EQ(page2.filter(QRegularExpression(QStringLiteral("^\\d+\\. "))).size(), 7);
  // The last 18 rows are three runs of a sub-heading and five designs (3 × 6), so the first of
  // them is the Immediate heading, followed by Design A's row.
  EXPECT_EQ(page2.mid(page2.size() - 18, 2), (QStringList{"Immediate| ;", "      Design A (0 to 10)|8          ;"}));
}

TEST_F(StatisticalReportProgramTest, InputsFollowTheOptionsAndTheAgeLabelsRule) {
  EnterSampleZantClient();
  // reportHeadOptions {1, 0, 0} is expected to give reportHeading 1 and pageHeader 0, and
  // zantTableOptions {1, 0, 1} the first three zantSections.
  gOptions.reportHeadOptions = {1, 0, 0};
  gOptions.zantTableOptions = {1, 0, 1};
  gOptions.grayBars = 1;
  gOptions.dateFormat = 2;
  gOptions.zantStrengthWeakness = 1;
  const ReportInputs in = inputs(zantOnly);
  // The ZANT-III age caption is the library's own text; only a ZANT-III client is entered, so the
  // MOX-III caption reports an out-of-range age.
  EXPECT_EQ(in.zantAgeCaption, K32_TEXT(GetZantAge));
  EXPECT_FALSE(in.zantAgeCaption.isEmpty());
  EXPECT_EQ(in.moxAgeCaption, QStringLiteral("Age is out of range."));
  EXPECT_EQ(in.options.reportHeading, 1);
  EXPECT_EQ(in.options.pageHeader, 0);
  EXPECT_TRUE(in.options.grayBars);
  EXPECT_FALSE(in.options.graphBands);
  EXPECT_EQ(in.options.dateFormat, 2);
  EXPECT_EQ(in.options.zantStrengthWeakness, 1);
  EXPECT_EQ(in.options.zantSections, (std::array<int, 11>{1, 0, 1}));
  EXPECT_EQ(in.today(), QDate::currentDate());
  EXPECT_EQ(in.texts.productName, QStringLiteral("ZANT-III-MOX-III Writer"));
  EXPECT_EQ(in.moxRawScoreFrames1.size(), MoxScoreFrames1().size());
  EXPECT_EQ(in.moxRawScoreFrames2.size(), MoxScoreFrames2().size());
}

// Each notice line measured at 8 points must be as tall as a single "X", so neither wraps; the
// maker line is checked the same way at 16 points.
TEST_F(StatisticalReportProgramTest, EachNoticeLineFitsOneLineAtEightPoints) {
  printdoc::FlowDocument doc;
  doc.startDocument();
  ReportPageSetup(doc);
  doc.setFontSize(8);
  const double oneLine = doc.measureText(QStringLiteral("X")).height;
  for (const QString& line : {ReportReproductionNotice(), ReportRightsLine()}) EXPECT_EQ(doc.measureText(line).height, oneLine) << line.toStdString();
  doc.setFontSize(16);
  EXPECT_EQ(doc.measureText(ReportMakerLine()).height, doc.measureText(QStringLiteral("X")).height);
}

// Writes a whole ZANT-III report to a PDF and checks that its titles come in the given order, with
// the page numbers and version line in their places.
TEST_F(StatisticalReportProgramTest, AClientScoredByTheLibraryGetsTheWholeReport) {
  EnterSampleZantClient();
  gOptions.reportHeadOptions = {1, 1, 0};
  gOptions.zantTableOptions.fill(1);
  const QString path = QString::fromStdString((folder / "report.pdf").string());
  WriteStatisticalReportPdf(inputs(zantOnly), path);

  const QStringList pages = PdfPageTexts(path);
  ASSERT_EQ(pages.size(), PdfPageCount(path));
  const QString all = pages.join(u'\f');
  qsizetype at = 0;
  for (const char* title : {"ZANT-III Statistical Report", "IQ Scores Summary", "Index Scores Summary",
                            "Graph of ZANT-III IQ and Index Scores", "Subtest Scores Summary",
                            "Graph of ZANT-III Subtest Scaled Scores by Scale",
                            "Graph of ZANT-III Subtest Scaled Scores by Index", "IQ and Index Differences",
                            "Differences Between Subtest and Mean of Subtest Scores", "Digit Span Discrepancies",
                            "Digit Symbol Optional Procedures", "ZANT-III Raw Scores"}) {
    // Each search starts where the previous title was found, so a title that appears only earlier
    // fails the test.
    const qsizetype found = all.indexOf(QLatin1String(title), at);
    ASSERT_GE(found, 0) << title << " after " << at;
    at = found;
  }
  EXPECT_TRUE(pages[0].contains(QStringLiteral("NAME: Jordan A. Example")));
  // The first page has no page number; "Page 2" appears once, on the second page.
  EXPECT_FALSE(pages[0].contains(QStringLiteral("Page 1")));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("Page 2")));
  EXPECT_EQ(all.count(QStringLiteral("Page 2")), 1);
  // The version line appears once, on the last page.
  EXPECT_EQ(all.count(QStringLiteral("version 1.1.0.0")), 1);
  EXPECT_TRUE(pages.last().contains(QStringLiteral("version 1.1.0.0")));
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join(u'|').toStdString();
}

// With both batteries chosen, the MOX-III titles must all follow the ZANT-III raw scores, in the
// listed order.
TEST_F(StatisticalReportProgramTest, AClientOfBothBatteriesGetsTheMoxPartAfterTheZantPart) {
  EnterSampleZantClient();
  EnterSampleMoxClient();
  SelectEverySection();
  const QString path = QString::fromStdString((folder / "both.pdf").string());
  WriteStatisticalReportPdf(
      inputs({.cancelled = false, .reportType = ReportSelection::kStatisticalChoice, .zant = true, .mox = true}), path);

  const QStringList pages = PdfPageTexts(path);
  ASSERT_EQ(pages.size(), PdfPageCount(path));
  const QString all = pages.join(u'\f');
  qsizetype at = 0;
  for (const char* title :
       {"ZANT-III and MOX-III Statistical Report", "ZANT-III Raw Scores", "Summary of MOX-III Primary Index Scores",
        "Graph of MOX-III Primary Index Scores", "Summary of MOX-III Primary Subtest Scores",
        "Graph of MOX-III Primary Subtest Scaled Scores", "Auditory Process Subtest Total Scores",
        "Auditory Process Composite Scores", "Graph of MOX-III Auditory Composite Scores",
        "Supplemental Subtest Scores", "Primary Index Differences",
        "Ability-Memory Differences - Predicted Memory Method",
        "Ability-Memory Differences - Simple Difference Method", "MOX-III Raw Scores - Part 1",
        "MOX-III Raw Scores - Part 2"}) {
    const qsizetype found = all.indexOf(QLatin1String(title), at);
    ASSERT_GE(found, 0) << title << " after " << at;
    at = found;
  }
  // The raw-score pages and the supplemental table each stand on pages of their own.
  const auto pageOf = [&](const char* text) {
    for (qsizetype page = 0; page < pages.size(); ++page) {
      if (pages[page].contains(QLatin1String(text))) return page;
    }
    return qsizetype{-1};
  };
  const qsizetype second = pageOf("MOX-III Raw Scores - Part 2");
  // Part 2 of the MOX-III raw scores must be on the page right after Part 1.
  EXPECT_EQ(second, pageOf("MOX-III Raw Scores - Part 1") + 1);
  EXPECT_FALSE(pages[second].contains(QStringLiteral("Mental Control")));
  EXPECT_TRUE(pages[second].contains(QStringLiteral("17. Visual Reproduction II (Optional)")));
  EXPECT_FALSE(pages[pageOf("Supplemental Subtest Scores")].contains(QStringLiteral("Auditory Process Composite Scores")));
  // The version line may appear on the last page only.
  for (qsizetype page = 0; page < pages.size(); ++page) {
    EXPECT_EQ(pages[page].contains(QStringLiteral("version 1.1.0.0")), page + 1 == pages.size()) << page + 1;
  }
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join(u'|').toStdString();
}

}  // namespace
