/*
 * Tests of the MOX-III score-table writers, each run on a new RecordedReport whose fake scores,
 * prompter and document log can be set and read back. BodyShades lists the shade of every body
 * row, the closing row included. The tests check the row texts and header formats, blank cells for
 * missing scores, gray bars, the page break driven by gReportRoomNeeded, the order of font and
 * spacing calls, and the warning raised by a failing getter.
 */
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "mox_sections.h"
#include "qt_test_app.h"
#include "recorded_report.h"

namespace {

using printdoc::RecordedCall;

// The shade of each body row added, "none" or the colour.
QStringList BodyShades(const RecordedReport& recorded) {
  QStringList shades;
  for (const RecordedCall& call : recorded.doc.callsTo(QStringLiteral("addTableRows"))) {
    // Argument 2 is the row text and argument 4 the shade; calls with no row text are skipped.
    if (!call.arguments[2].isEmpty()) shades << call.arguments[4];
  }
  return shades;
}

TEST(MoxPrimaryIndexScoreTable, EightRowsAndAGapKeepsItsRow) {
  RecordedReport recorded;
  // Blanking all five getters for index 1 (Visual Immediate) still leaves its row, holding padding
  // only.
  for (const char* getter : {"GetMoxPrimaryIndexSum", "GetMoxPrimaryIndex", "GetMoxPrimaryIndexConfInterval",
                             "GetMoxPrimaryIndexPercentile", "GetMoxPrimaryIndexClassification"}) {
    recorded.fake.scores.setText(getter, {1}, QString());
  }
  ReportMoxPrimaryIndexScoreTable(recorded.report);
  EXPECT_EQ(recorded.headerRows(),
            QStringList{"Primary Indexes|Sum of SS|Index Score|95% Conf. Interval|PR|Qualitative Description;"});
  // Eight index rows plus the closing row "  |  |  ;" make the 9 rows expected in the blank-scores
  // test.
  EXPECT_EQ(recorded.bodyRows(),
            (QStringList{"Auditory Immediate|23       |109      |100-116      |73    |Average;",
                         "Visual Immediate|       |      |      |    |;",
                         "Immediate Memory|42       |103      |96-110      |58    |Average;",
                         "Auditory Delayed|22       |106      |98-113      |66    |Average;",
                         "Visual Delayed|17       |91      |83-100      |27    |Average;",
                         "Auditory Recog. Delayed|11       |105      |94-114      |63    |Average;",
                         "General Memory|50       |101      |94-108      |53    |Average;",
                         "Working Memory|19       |97      |89-106      |42    |Average;", "  |  |  ;"}));
  // The table's title is the third printed text.
  EXPECT_EQ(recorded.doc.printedTexts().value(2), QStringLiteral("Summary of MOX-III Primary Index Scores"));
  EXPECT_EQ(recorded.doc.callsTo(QStringLiteral("addTableRows")).front().arguments[0],
            QStringLiteral("<+2720|^+1080|^+1080|^+1530|^+840|^+2200;"));
}

TEST(MoxPrimaryIndexScoreTable, AnyOtherIntervalOptionNamesTheNinetyPercentIntervals) {
  // Both "90%" and an empty option give the 90% header.
  for (const char* option : {"90%", ""}) {
    RecordedReport recorded;
    recorded.fake.scores.setText("GetMoxOption", {1}, QLatin1String(option));
    ReportMoxPrimaryIndexScoreTable(recorded.report);
    EXPECT_EQ(recorded.headerRows(),
              QStringList{"Primary Indexes|Sum of SS|Index Score|90% Conf. Interval|PR|Qualitative Description;"})
        << option;
  }
}

TEST(MoxScoreTables, RowsOfTheSubtestsComposites) {
  RecordedReport recorded;
  // Subtest 4 (Letter-Number Sequencing) loses its raw and scaled scores, and composite 3
  // (Retrieval) its percentile; the cells go blank but their rows stay.
  recorded.fake.scores.setText("GetMoxPrimaryRawScore", {4}, QString());
  recorded.fake.scores.setText("GetMoxPrimaryScaledScore", {4}, QString());
  recorded.fake.scores.setText("GetMoxAuditoryCompositePercentile", {3}, QString());
  ReportMoxPrimarySubtestScoreTable(recorded.report);
  ReportMoxAuditoryCompositeScores(recorded.report);
  EXPECT_EQ(recorded.headerRows(),
            (QStringList{"Primary Subtest Scores|Raw Score|Age SS|Ref SS;", "Composite Scores|Sum of SS|PR;"}));
  const QStringList rows = recorded.bodyRows();
  // Eleven subtest rows plus a closing row, then four composite rows plus a closing row: 17 in
  // all.
  ASSERT_EQ(rows.size(), 11 + 1 + 4 + 1);
  EXPECT_EQ(rows[0], QStringLiteral("Logical Memory I - Recall|40       |11       |10       ;"));
  EXPECT_EQ(rows[4], QStringLiteral("Letter-Number Sequencing|       |       |10       ;"));
  EXPECT_EQ(rows[10], QStringLiteral("Auditory Recognition - Delayed|47       |11       |11       ;"));
  // The slice starts at 12 because row 11 is the first table's closing row.
  EXPECT_EQ(rows.mid(12, 4), (QStringList{"Single Trial Learning|22       |63       ;", "Learning Slope|20       |50       ;",
                                          "Retention|21       |58       ;", "Retrieval|1       |       ;"}));
  const QStringList texts = recorded.doc.printedTexts();
  EXPECT_TRUE(texts.contains(QStringLiteral("Summary of MOX-III Primary Subtest Scores")));
  EXPECT_TRUE(texts.contains(QStringLiteral("Auditory Process Composite Scores")));
}

TEST(MoxAuditoryProcessScoreTable, GroupRowsInCapitalsAndOnlyThoseGray) {
  RecordedReport recorded;
  ReportMoxAuditoryProcessScoreTable(recorded.report);
  // Group headings are in capitals with blank score cells, and their subtests are indented by
  // three spaces.
  EXPECT_EQ(recorded.headerRows(), QStringList{"Subtest Scores|Raw Score|Age SS|Ref SS;"});
  EXPECT_EQ(recorded.bodyRows(),
            (QStringList{"LOGICAL MEMORY I| | |;", "   1st Recall Total Score|25       |12       |11       ;",
                         "   Learning Slope|4       |11       |10       ;", "VERBAL PAIRED ASSOC I| | |;",
                         "   1st Recall Total Score|4       |10       |10       ;",
                         "   Learning Slope|3       |9       |9       ;", "LOGICAL MEMORY II| | |;",
                         "   Percent Retention|69       |10       |10       ;", "VERBAL PAIRED ASSOC II| | |;",
                         "   Percent Retention|86       |11       |11       ;", "  |  |  ;"}));
  // Eleven shades for ten rows plus the closing row; only the four headings are gray.
  EXPECT_EQ(BodyShades(recorded), (QStringList{"#c0c0c0", "none", "none", "#c0c0c0", "none", "none", "#c0c0c0",
                                               "none", "#c0c0c0", "none", "none"}));
  EXPECT_TRUE(recorded.doc.printedTexts().contains(QStringLiteral("Auditory Process Subtest Total Scores")));
}

TEST(MoxAuditoryProcessScoreTable, StartsANewPageWhenItsRoomDoesNotFit) {
  // The text area ends at 15120 on Letter; the table asks for 5760.
  const struct {
    double y;
    bool newPage;
  } cases[] = {{15120 - 5760, false}, {15120 - 5760 + 1, true}};
  // The text area ends at 15120 and the table needs 5760, so y = 9360 fits exactly and y = 9361
  // forces a new page.
  for (const auto& c : cases) {
    RecordedReport recorded;
    // The room is set on the report before the writer runs.
    recorded.report.gReportRoomNeeded = 5760;
    recorded.doc.setCurrentY(c.y);
    ReportMoxAuditoryProcessScoreTable(recorded.report);
    const QStringList log = recorded.doc.log();
    EXPECT_EQ(log.count(QStringLiteral("newPage()")), c.newPage ? 1 : 0) << c.y;
    if (c.newPage) {
      // The page break comes before the table's paragraph is printed.
      EXPECT_LT(log.indexOf(QStringLiteral("newPage()")), log.indexOf(QStringLiteral("printParagraph()")));
    }
    // The writer clears the requested room whether or not it broke the page.
    EXPECT_EQ(recorded.report.gReportRoomNeeded, 0);
  }
}

TEST(MoxSupplementalScores, OnAPageOfItsOwnInElevenPointWithNAForScoresWithoutScaledScores) {
  RecordedReport recorded;
  ReportMoxSupplementalScores(recorded.report);
  const QStringList log = recorded.doc.log();
  // The supplemental table always opens a page of its own.
  EXPECT_EQ(log.first(), QStringLiteral("newPage()"));
  EXPECT_EQ(recorded.headerRows(),
            QStringList{"Supplemental Subtests|Raw Score| Scaled Scores Age      Ref|   Percentiles   Age      Ref;"});
  const QStringList rows = recorded.bodyRows();
  // Twelve group headings, 23 score rows and the closing row.
  ASSERT_EQ(rows.size(), 12 + 23 + 1);
  // Scores that have no scaled score print "NA" in both scaled-score cells, while their
  // percentiles still print.
  EXPECT_EQ(rows.mid(0, 4), (QStringList{"INFORMATION/ORIENTATION| | |;", "   Total Score|12     |NA     |NA     |76     |76     ;",
                                         "LOGICAL MEMORY I| | |;", "   Thematic Total Score|16     |11     |10     |63     |50     ;"}));
  // Rows 29 to 34 are the last group, right before the closing row at 35.
  EXPECT_EQ(rows.mid(29, 6),
            (QStringList{"VISUAL REPRODUCTION II| | |;", "   Recall Total Score|57     |10     |10     |50     |50     ;",
                         "   Recognition Total Score|38     |11     |11     |63     |63     ;",
                         "   Copy Total|99     |10     |10     |50     |50     ;",
                         "   Discrimination Total Score|6     |NA     |NA     |75     |75     ;",
                         "   Percent Retention|77     |10     |10     |50     |50     ;"}));
  const QStringList shades = BodyShades(recorded);
  // Exactly the twelve headings are gray.
  EXPECT_EQ(shades.count(QStringLiteral("#c0c0c0")), 12);
  // Shade 4 belongs to a heading and shade 5 to the first score row under it.
  EXPECT_EQ(shades[4], QStringLiteral("#c0c0c0")) << "WORD LISTS I";
  EXPECT_EQ(shades[5], QStringLiteral("none"));
  // Rows at 11 points with spacing 10; afterwards spacing 25, then the base font.
  const qsizetype header = log.indexOf(QRegularExpression(QStringLiteral("^addTableRows\\(<\\+3600\\|\\^\\+900.*")));
  // The header call is found by its format, which starts "<+3600|^+900"; the regex escapes the
  // '+', '|' and '^'.
  ASSERT_GT(header, 0);
  const QStringList before = log.mid(0, header);
  // The last font size set before the header must be 11, not 12, and the last spacing 10, not 0.
  EXPECT_GT(before.lastIndexOf(QStringLiteral("setFontSize(11)")), before.lastIndexOf(QStringLiteral("setFontSize(12)")));
  EXPECT_GT(before.lastIndexOf(QStringLiteral("setSpaceBefore(10)")), before.lastIndexOf(QStringLiteral("setSpaceBefore(0)")));
  // After the last table call, only the spacing and font-name calls are kept, so the expected list
  // shows the order: spacing 25, then the base font with spacing 0.
  const QStringList after = log.mid(log.lastIndexOf(QRegularExpression(QStringLiteral("^addTableRows.*"))))
                                .filter(QRegularExpression(QStringLiteral("^set(Space|FontName)")));
  EXPECT_EQ(after, (QStringList{"setSpaceBefore(25)", "setSpaceAfter(25)", "setFontName(Times New Roman)",
                                "setSpaceBefore(0)", "setSpaceAfter(0)"}));
}

TEST(MoxScoreTables, WithoutAnyMoxScoreEveryRowStandsWithBlankCells) {
  const struct {
    void (*writer)(ReportContext&);
    // 9 = 8 + 1, 12 = 11 + 1, 11 = 10 + 1, 5 = 4 + 1 and 36 = 35 + 1.
    int rows;  // closing row included
    const char* scoreRow;
  } cases[] = {
      {ReportMoxPrimaryIndexScoreTable, 9, "Auditory Immediate|       |      |      |    |;"},
      {ReportMoxPrimarySubtestScoreTable, 12, "Logical Memory I - Recall|       |       |       ;"},
      {ReportMoxAuditoryProcessScoreTable, 11, "   1st Recall Total Score|       |       |       ;"},
      {ReportMoxAuditoryCompositeScores, 5, "Single Trial Learning|       |       ;"},
      {ReportMoxSupplementalScores, 36, "   Total Score|     |     |     |     |     ;"},
  };
  for (const auto& c : cases) {
    RecordedReport recorded;
    // With no scores at all, every writer must still print every row.
    recorded.fake.scores.clear();
    c.writer(recorded.report);
    const QStringList rows = recorded.bodyRows();
    EXPECT_EQ(rows.size(), c.rows) << c.scoreRow;
    EXPECT_TRUE(rows.contains(QLatin1String(c.scoreRow))) << c.scoreRow;
    // Empty scores raise no warning.
    EXPECT_TRUE(recorded.fake.prompter.asked().empty());
  }
}

TEST(MoxScoreTables, GrayBarsOffShadeNothing) {
  for (auto writer : {ReportMoxPrimaryIndexScoreTable, ReportMoxAuditoryProcessScoreTable, ReportMoxSupplementalScores}) {
    RecordedReport recorded;
    recorded.fake.inputs.options.grayBars = false;
    writer(recorded.report);
    const QStringList shades = BodyShades(recorded);
    // An empty list would make the next check pass trivially.
    EXPECT_FALSE(shades.isEmpty());
    // Every shade is "none" only when the "none" count equals the number of shades.
    EXPECT_EQ(shades.count(QStringLiteral("none")), shades.size());
  }
}

TEST(MoxScoreTables, AFailingGetterIsWarnedOfByTheWriterAndLeavesItsCellBlank) {
  RecordedReport recorded;
  // Only the scaled-score getter fails; the raw and reference getters still answer.
  recorded.fake.scores.failOn("GetMoxAuditoryScaledScore");
  ReportMoxAuditoryProcessScoreTable(recorded.report);
  // The table has six score rows and each reads the scaled score once, so there are six warnings.
  ASSERT_EQ(recorded.fake.prompter.texts().size(), 6);
  EXPECT_EQ(recorded.fake.prompter.texts().value(0),
            QStringLiteral("The scoring library failed in GetMoxAuditoryScaledScore. in ReportMoxAuditoryProcessScoreTable"));
  // The failed cell is blank, but the raw and reference scores in the same row still print.
  EXPECT_EQ(recorded.bodyRows().value(1), QStringLiteral("   1st Recall Total Score|25       |       |11       ;"));
}

}  // namespace
