/*
 * Tests that each ZANT section, run against a RecordedReport, produces the expected tables, notes
 * and warnings. Before calling a section, a test overrides single score getters on
 * recorded.fake.scores by name and argument list, making a value empty, setting a number, or
 * forcing a failure. It then reads back what the section drew: header and body rows, with cells
 * joined by "|" and each row ending in ";", the printed texts, and the document's call log. Each
 * test builds its own RecordedReport, so no override carries over into another test.
 */
#include <gtest/gtest.h>

#include "qt_test_app.h"
#include "recorded_report.h"
#include "zant_sections.h"

namespace {

TEST(ZantIqScoresTable, ThreeRowsAndTheVerbalPerformanceNote) {
  RecordedReport recorded;
  ReportZantIqScoresTable(recorded.report);
  EXPECT_EQ(recorded.headerRows(),
            QStringList{"Scale|Sum of SS|IQ Score|95% Conf. Interval|PR|Qualitative Description;"});
  // Three data rows are followed by a fourth row of blank cells, which closes the table. The
  // padding after each value is part of the expected cell text.
  EXPECT_EQ(recorded.bodyRows(), (QStringList{"Verbal IQ|62    |108     |103-113      |70    |Average;",
                                              "Performance IQ|49    |97     |90-104      |42    |Average;",
                                              "Full Scale IQ|111    |103     |99-107      |58    |Average;",
                                              "  |  |  ;"}));
  // The third printed text is the table's title.
  EXPECT_EQ(recorded.doc.printedTexts().value(2), QStringLiteral("IQ Scores Summary"));
  const QStringList log = recorded.doc.log();
  // indexOf gives -1 when the note was never printed. Requiring an index above 0 also makes
  // log[note - 1] a valid entry.
  const qsizetype note = log.indexOf(QStringLiteral("printTextBlock(Difference between VIQ and PIQ = 11 (p<.05, Freq = 24.5%).)"));
  ASSERT_GT(note, 0);
  // The note is printed with a right margin of 2160, and the margin is set back to 720 right after
  // it.
  EXPECT_EQ(log[note - 1], QStringLiteral("setRightMargin(2160)"));
  EXPECT_EQ(log[note + 1], QStringLiteral("setRightMargin(720)"));
}

TEST(ZantIqScoresTable, TheNoteByLevelAndFlags) {
  // Each case says whether VIQ is present, gives the significance-level text for the pair (0, 1)
  // and lists the flag numbers to turn on. It also gives the single note expected, if any.
  const struct {
    const char* name;
    bool viq;
    const char* level;
    std::vector<int> flags;
    const char* note;  // "" for none
  } cases[] = {
      {"not significant", true, "ns", {}, "Difference between VIQ and PIQ = 11 (ns, Freq = 24.5%)."},
      {"significant, with a flag", true, ".15*", {3},
       "Difference between VIQ and PIQ = 11 (p<.15, Freq = 24.5%). Symbol Search has been substituted for Digit "
       "Symbol."},
      {"VIQ missing, two flags", false, ".05*", {0, 2},
       "* VIQ score is prorated. Letter-Number Sequencing has been substituted for Digit Span."},
      {"VIQ missing, every flag", false, ".05*", {0, 1, 2, 3, 4},
       "* VIQ score is prorated. PIQ score is prorated. Letter-Number Sequencing has been substituted for Digit "
       "Span. Symbol Search has been substituted for Digit Symbol. Object Assembly has been used to calculate PIQ "
       "score."},
      {"VIQ missing, no flag", false, ".05*", {}, ""},
  };
  for (const auto& c : cases) {
    // A fresh recording for each case keeps the previous case's overrides out.
    RecordedReport recorded;
    TableScoreSource& scores = recorded.fake.scores;
    // An empty IQ index for composite 0 is what makes VIQ missing. The expected notes then drop
    // the difference sentence.
    if (!c.viq) scores.setText("GetZantCompositeIQIndex", {0}, QString());
    scores.setText("GetZantCompositeDiffSignificanceLevel", {0, 1}, QLatin1String(c.level));
    // A flag turns on when set to -1. Going by the expected notes, flags 0 to 4 add their
    // sentences in that order, and a missing VIQ with no flag leaves no note at all.
    for (int flag : c.flags) scores.setNumber("GetZantFlag", {flag}, -1);
    ReportZantIqScoresTable(recorded.report);
    QStringList blocks;
    for (const auto& call : recorded.doc.callsTo(QStringLiteral("printTextBlock"))) blocks << call.arguments[0];
    // An empty note in the table means printTextBlock must not be called at all.
    EXPECT_EQ(blocks, *c.note ? QStringList{QLatin1String(c.note)} : QStringList{}) << c.name;
    EXPECT_EQ(recorded.bodyRows().size(), 4) << c.name << ": always three rows";
  }
}

TEST(ZantIqScoresTable, AMissingVerbalIqLeavesItsRowWithEmptyCells) {
  RecordedReport recorded;
  for (const char* getter : {"GetZantCompositeName", "GetZantCompositeSumScaledScores", "GetZantCompositeIQIndex",
                             "GetZantCompositeConfInterval", "GetZantCompositePR", "GetZantCompositeClassification"}) {
    recorded.fake.scores.setText(getter, {0}, QString());
  }
  ReportZantIqScoresTable(recorded.report);
  // The empty cells keep the same padding as filled ones. "62    " has four spaces after the
  // value, and the empty cell is four spaces; the next cells keep five, six and four.
  EXPECT_EQ(recorded.bodyRows().value(0), QStringLiteral("|    |     |      |    |;"));
}

TEST(ZantIndexScoresTable, NinetyPercentIntervalsAndFourRows) {
  RecordedReport recorded;
  // Option 4 set to "90%" changes both the interval header and the intervals that are printed.
  recorded.fake.scores.setText("GetZantOption", {4}, QStringLiteral("90%"));
  ReportZantIndexScoresTable(recorded.report);
  EXPECT_EQ(recorded.headerRows(), QStringList{" |Sum of SS|Index Score|90% Conf. Interval|PR;"});
  EXPECT_EQ(recorded.bodyRows(), (QStringList{"Verbal Comprehension Index|36    |111    |104-117      |77    ;",
                                              "Perceptual Organization Index|28    |94    |87-102      |34    ;",
                                              "Working Memory Index|30    |99    |92-106      |47    ;",
                                              "Processing Speed Index|16    |86    |79-96      |18    ;",
                                              "  |  |  ;"}));
  // The first addTableRows call carries the layout of the columns rather than a data row.
  EXPECT_EQ(recorded.doc.callsTo(QStringLiteral("addTableRows")).front().arguments[0],
            QStringLiteral("<3000|^+900|^+900|^+1530|^+900;"));
  // The index table prints no note block.
  EXPECT_TRUE(recorded.doc.callsTo(QStringLiteral("printTextBlock")).empty());
}

TEST(ZantSubtestScoresTable, TwoTablesWithOneTitleAndDigitSymbolCoding) {
  RecordedReport recorded;
  // The raw and scaled scores of subtest 9 are emptied. In the rows below, Matrix Reasoning keeps
  // its PR and reference cells but shows empty raw and age-scaled cells.
  recorded.fake.scores.setText("GetZantRawScore", {9}, QString());
  recorded.fake.scores.setText("GetZantScaledScore", {9}, QString());
  ReportZantSubtestScoresTable(recorded.report);
  EXPECT_EQ(recorded.headerRows(), (QStringList{"Verbal Subtests|Raw Score|Age SS|PR|Ref  SS;",
                                                "Performance Subtests|Raw Score|Age SS|PR|Ref  SS;"}));
  const QStringList rows = recorded.bodyRows();
  // Sixteen body rows make up the verbal and performance tables together.
  ASSERT_EQ(rows.size(), 16);
  EXPECT_EQ(rows[0], QStringLiteral("    Vocabulary|45        |12        |75   |11        ;"));
  EXPECT_EQ(rows[3], QStringLiteral("    Digit Span|16        |9        |37   |9        ;"));
  EXPECT_EQ(rows[9], QStringLiteral("    Digit Symbol-Coding|77        |7        |16   |7        ;"));
  EXPECT_EQ(rows[11], QStringLiteral("    Matrix Reasoning|        |        |50   |10        ;"));
  // Two tables are drawn but share a single title.
  EXPECT_EQ(recorded.doc.printedTexts().count(QStringLiteral("Subtest Scores Summary")), 1);
}

TEST(ZantCompositeDiff, RowsOfThePairsWithBothScoresAndTheFootnote) {
  RecordedReport recorded;
  recorded.fake.scores.setText("GetZantCompositeIQIndex", {6}, QString());  // no PSI: three pairs drop
  ReportZantCompositeDiff(recorded.report);
  // Each row holds the pair, both scores, the first minus the second (94 - 99 = -5), the level and
  // the cumulative percentage.
  EXPECT_EQ(recorded.bodyRows(), (QStringList{"Verbal IQ-Performance IQ|108    |97    |11    |.05*    |24.5%      ;",
                                              "VCI - POI|111    |94    |17    |.05*    |12.0%      ;",
                                              "VCI - WMI|111    |99    |12    |.05*    |21.3%      ;",
                                              "POI - WMI|94    |99    |-5    |ns    |41.0%      ;", "  |  |  ;"}));
  const QStringList texts = recorded.doc.printedTexts();
  // The last two printed texts are the cumulative-percentage explanation and the key to the
  // asterisk.
  EXPECT_EQ(texts.mid(texts.size() - 2),
            (QStringList{"Individuals from the standardization sample represented by the percentages in the "
                         "Cumulative Percentage column received scores that were greater than or equal to the "
                         "absolute value of the amount shown in the Difference column.",
                         "* significant at the .05 level"}));
}

TEST(ZantCompositeDiff, WithoutAPairNothingIsPrinted) {
  RecordedReport recorded;
  // Emptying every composite but 2 leaves no pair with both scores.
  for (int composite : {0, 1, 3, 4, 5, 6}) recorded.fake.scores.setText("GetZantCompositeIQIndex", {composite}, QString());
  recorded.report.gReportRoomNeeded = 5400;
  ReportZantCompositeDiff(recorded.report);
  EXPECT_TRUE(recorded.doc.printedTexts().isEmpty());
  EXPECT_TRUE(recorded.doc.callsTo(QStringLiteral("addTableRows")).empty());
}

TEST(ZantTables, AFailingGetterIsWarnedOfByTheTableAndTheRestIsDrawn) {
  RecordedReport recorded;
  // A forced failure of the PR getter must not stop the rest of the table from being drawn.
  recorded.fake.scores.failOn("GetZantCompositePR");
  ReportZantIqScoresTable(recorded.report);
  // The prompter receives three texts. The first names the failed getter and then the section.
  EXPECT_EQ(recorded.fake.prompter.texts().size(), 3);
  EXPECT_EQ(recorded.fake.prompter.texts().value(0),
            QStringLiteral("The scoring library failed in GetZantCompositePR. in ReportZantIqScoresTable"));
  EXPECT_EQ(recorded.bodyRows().value(2), QStringLiteral("Full Scale IQ|111    |103     |99-107      |    |Average;"));
}

}  // namespace
