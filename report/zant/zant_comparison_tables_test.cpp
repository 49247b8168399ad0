/*
 * Tests the ZANT-III comparison-table writers: subtest against mean, digit span discrepancies,
 * digit symbol optional procedures and the raw-score data table. Each test runs a writer on a
 * report over the fake case, changing only the scores or options under test. It then checks the
 * recorded header rows, body rows, printed texts or call log. JumpingDocument moves the print
 * position at a chosen paragraph so a page-break decision can be tested at exact heights.
 */
#include <gtest/gtest.h>

#include "qt_test_app.h"
#include "recorded_report.h"
#include "zant_sections.h"

namespace {

// Counting this title tells whether the table was restarted on a new page.
const QString kMeanTitle = QStringLiteral("Differences Between Subtest and Mean of Subtest Scores");

// The texts printed after the last table row.
QStringList NotesAfterLastRow(const RecordedReport& recorded) {
  // notes is emptied at every addTableRows, so only paragraphs after the last table call remain.
  // mid(15, size - 16) drops the 15-character "printParagraph(" prefix and the closing
  // parenthesis.
  QStringList notes;
  for (const QString& call : recorded.doc.log()) {
    if (call.startsWith(u"addTableRows")) notes.clear();
    if (call.startsWith(u"printParagraph(")) notes << call.mid(15, call.size() - 16);
  }
  return notes;
}

TEST(ZantSubtestMeanTable, OverallModeHasOneTableOfFourteenWithItsNotes) {
  RecordedReport recorded;
  // Clears Digit Symbol's scaled score (slot 2), which is row 8 in the listed order.
  recorded.fake.scores.setText("GetZantScaledScore", {2}, QString());
  ReportZantSubtestMeanTable(recorded.report);
  EXPECT_EQ(recorded.headerRows(),
            QStringList{"Subtests|Scaled Score|Mean Score|Diff.|Signif.|S/W|Cumulative Percentage;"});
  const QStringList rows = recorded.bodyRows();
  // 14 subtest rows plus one closing row.
  ASSERT_EQ(rows.size(), 15);
  EXPECT_EQ(rows[0], QStringLiteral("  Vocabulary|12        |10.4      |1.6     |ns||25%      ;"));
  EXPECT_EQ(rows[4], QStringLiteral("  Information|13        |10.4      |2.6     |.05*|S|10%      ;"));
  // Without a scaled score only the name, the library's own.
  EXPECT_EQ(rows[8], QStringLiteral("  Digit Symbol| | | | | | ;"));
  EXPECT_EQ(NotesAfterLastRow(recorded),
            (QStringList{"Difference from Overall Mean used to determine strengths (S) and weaknesses (W).",
                         "* significant at the .05 level. "}));
  EXPECT_EQ(recorded.doc.printedTexts().count(kMeanTitle), 1);
}

TEST(ZantSubtestMeanTable, WithoutStrengthsTheNoteSaysSoAndNoFootnote) {
  RecordedReport recorded;
  // Slots 12 and 2 are the only .05* rows, Information and Digit Symbol. With both made ns, the
  // note drops "(S)" and "(W)" and no footnote follows.
  for (int slot : {12, 2}) {
    recorded.fake.scores.setText("GetZantSigDiffLevel", {slot}, QStringLiteral("ns"));
    recorded.fake.scores.setText("GetZantStrengthWeakness", {slot}, QString());
  }
  ReportZantSubtestMeanTable(recorded.report);
  EXPECT_EQ(NotesAfterLastRow(recorded),
            QStringList{"Difference from Overall Mean used to determine strengths and weaknesses."});
}

TEST(ZantSubtestMeanTable, VerbalAndPerformanceModeHasTwoTablesWithScatter) {
  RecordedReport recorded;
  // Setting this option to 1 splits the table into Verbal and Performance parts, each followed by
  // its own mean note and scatter line.
  recorded.fake.inputs.options.zantStrengthWeakness = 1;
  ReportZantSubtestMeanTable(recorded.report);
  EXPECT_EQ(recorded.headerRows(),
            (QStringList{"Verbal Subtests|Scaled Score|Mean Score|Diff.|Signif.|S/W|Cumulative Percentage;",
                         "Performance Subtests|Scaled Score|Mean Score|Diff.|Signif.|S/W|Cumulative Percentage;"}));
  // Index 9 is the second Performance row, after nine rows from the Verbal part and Picture
  // Completion; in this mode Digit Symbol prints as Digit Symbol-Coding.
  EXPECT_EQ(recorded.bodyRows().value(9), QStringLiteral("  Digit Symbol-Coding|7        |10.4      |-3.4     |.05*|W|5%      ;"));
  const QStringList texts = recorded.doc.printedTexts();
  const qsizetype verbal = texts.indexOf(QStringLiteral(
      "Difference from Verbal Mean used to determine strengths (S) and weaknesses (W)."));
  ASSERT_GE(verbal, 0);
  EXPECT_EQ(texts.mid(verbal, 3), (QStringList{texts[verbal], "Scatter = 4 (ns, Freq = 57%).",
                                               "* significant at the .05 level. "}));
  EXPECT_EQ(NotesAfterLastRow(recorded),
            (QStringList{"Difference from Performance Mean used to determine strengths (S) and weaknesses (W).",
                         "Scatter = 3 (ns).", "* significant at the .05 level."}));
  // The second table follows without a title, one blank line above it, rows padded by 20.
  EXPECT_EQ(texts.count(kMeanTitle), 1);
  const QStringList log = recorded.doc.log();
  // Finds the Performance header call by its full column spec. The checks below look at the eight
  // calls before it for the 20 spacing and exactly one blank paragraph.
  const qsizetype header = log.indexOf(QStringLiteral(
      "addTableRows(<+2880|^+1080|^+1080|^+1080|^+1080|^+720|^+1440;, Performance Subtests|Scaled Score|Mean "
      "Score|Diff.|Signif.|S/W|Cumulative Percentage;, , none, none, false)"));
  ASSERT_GT(header, 0);
  EXPECT_TRUE(log.mid(header - 8, 8).contains(QStringLiteral("setSpaceBefore(20)")));
  EXPECT_EQ(log.mid(header - 8, 8).count(QStringLiteral("printParagraph()")), 1);
}

TEST(ZantSubtestMeanTable, AScatterNeedsTheScaleAverage) {
  RecordedReport recorded;
  recorded.fake.inputs.options.zantStrengthWeakness = 1;
  // Scale 0 keeps its scatter of 4 but loses its average, and scale 1 keeps its average but loses
  // its scatter. No Scatter line may print for either.
  recorded.fake.scores.setNumber("GetAverageScoresAndSubtestsTable", {0}, -999);
  recorded.fake.scores.setText("GetZantScatter", {1}, QString());
  ReportZantSubtestMeanTable(recorded.report);
  for (const QString& text : recorded.doc.printedTexts()) EXPECT_FALSE(text.startsWith(u"Scatter")) << text.toStdString();
}

// Moves the text to a chosen place once a given paragraph is printed.
class JumpingDocument : public printdoc::RecordingDocument {
 public:
  JumpingDocument(QString after, double y) : after_(std::move(after)), y_(y) {}
  // Records the paragraph first, then jumps, so the next fit check the writer makes sees y_.
  void printParagraph(const QString& text) override {
    RecordingDocument::printParagraph(text);
    if (text == after_) setCurrentY(y_);
  }

 private:
  QString after_;
  double y_;
};

TEST(ZantSubtestMeanTable, APerformanceTableThatDoesNotFitStartsAPageWithTheTitle) {
  // The text area ends at 15120; the performance table asks for 4500.
  const struct {
    double y;
    bool newPage;
  } cases[] = {{10620, false}, {10621, true}};
  for (const auto& c : cases) {
    FakeReport fake;
    fake.inputs.options.zantStrengthWeakness = 1;
    // Clears the Verbal scatter and Information's significance, the sources of the notes that
    // otherwise follow the Verbal mean note, so the jump point is the last Verbal text.
    fake.scores.setText("GetZantScatter", {0}, QString());
    fake.scores.setText("GetZantSigDiffLevel", {12}, QStringLiteral("ns"));
    JumpingDocument doc(QStringLiteral("Difference from Verbal Mean used to determine strengths (S) and weaknesses (W)."),
                        c.y);
    const ReportSections none;
    ReportContext report(doc, fake.inputs, none);
    doc.startDocument();
    doc.setBottomMargin(720);
    ReportZantSubtestMeanTable(report);
    EXPECT_EQ(doc.callsTo(QStringLiteral("newPage")).size(), c.newPage ? 1u : 0u) << c.y;
    EXPECT_EQ(doc.printedTexts().count(kMeanTitle), c.newPage ? 2 : 1) << c.y;
    // Whether or not a page was started, the writer must leave the room request at 0 afterwards.
    EXPECT_EQ(report.gReportRoomNeeded, 0);
  }
}

TEST(ZantDigitSpanDiscrepanciesTable, ThreeRowsAndTwoNotesInSmallPrint) {
  RecordedReport recorded;
  ReportZantDigitSpanDiscrepanciesTable(recorded.report);
  // Forward and backward come from raw slots 18 and 19, whose values are 6 and 4.
  EXPECT_EQ(recorded.bodyRows(), (QStringList{"Longest Digit Span Forward*|6    |42%    ;",
                                              "Longest Digit Span Backward*|4    |55%    ;",
                                              "Digits Forward - Backward**|2    |61%    ;", "  |  |  ;"}));
  const QStringList log = recorded.doc.log();
  const qsizetype first = log.indexOf(
      QStringLiteral("printParagraph(* A low cumulative percentage reflects a relatively high span capacity.)"));
  ASSERT_GT(first, 0);
  // The font size must be set to 10 immediately before the first note, and the second note follows
  // directly.
  EXPECT_EQ(log[first - 1], QStringLiteral("setFontSize(10)"));
  EXPECT_EQ(log[first + 1],
            QStringLiteral("printParagraph(** A low cumulative percentage reflects a higher scatter.)"));
}

TEST(ZantDigitSymbolOptionalProceduresTable, PercentagesByRawScoreAndTheExplanationWhenAllArePresent) {
  RecordedReport recorded;
  ReportZantDigitSymbolOptionalProceduresTable(recorded.report);
  // Each percentage is looked up by the raw score shown beside it, for example Pairing's raw 12
  // gives 60%.
  EXPECT_EQ(recorded.bodyRows(), (QStringList{"Incidental Learning - Pairing|12    |60%     ;",
                                              "Incidental Learning - Free Recall|6    |45%     ;",
                                              "Copy|101    |30%     ;", "  |  |  ;"}));
  QStringList blocks;
  for (const auto& call : recorded.doc.callsTo(QStringLiteral("printTextBlock"))) blocks << call.arguments[0];
  EXPECT_EQ(blocks, QStringList{"Individuals from the standardization sample represented by the percentages in the "
                                "Cumulative Percentage column received scores equal to or less than the raw scores "
                                "indicated."});
}

TEST(ZantDigitSymbolOptionalProceduresTable, AMissingRawScoreLeavesBothCellsEmptyAndNoExplanation) {
  RecordedReport recorded;
  // Without the Free Recall raw score there is no key for its percentage, so both cells stay empty
  // and the explanation is left out.
  recorded.fake.scores.setText("GetZantRawScore", {4}, QString());
  ReportZantDigitSymbolOptionalProceduresTable(recorded.report);
  EXPECT_EQ(recorded.bodyRows().value(1), QStringLiteral("Incidental Learning - Free Recall|    |     ;"));
  EXPECT_TRUE(recorded.doc.callsTo(QStringLiteral("printTextBlock")).empty());
}

TEST(ZantDataTable, TheRawScorePageByTheScreensLabels) {
  RecordedReport recorded;
  // Clears Pairing's raw score (slot 3), so its item row shows an empty cell.
  recorded.fake.scores.setText("GetZantRawScore", {3}, QString());
  ReportZantDataTable(recorded.report);
  const QStringList log = recorded.doc.log();
  // The data table must open with a new page before any other call.
  EXPECT_EQ(log.first(), QStringLiteral("newPage()"));
  EXPECT_EQ(recorded.headerRows(), (QStringList{"Name: Jane Q. Sample|Age: 74 years 3 months 3 days;",
                                                "Examiner: R. Diaz|Sex: Female;",
                                                "Date Tested: 06/10/2024|Date of Birth: 03/07/1950;",
                                                "Subtest|Raw Score            ;"}));
  EXPECT_EQ(recorded.bodyRows(), (QStringList{"1. Picture Completion | ;",
                                              "      Total Raw Score (0 to 25)|18               ;",
                                              "3. Digit Symbol | ;",
                                              "      Coding (0 to 133)|77               ;",
                                              "      Pairing (0 to 18) (Optional)|               ;",
                                              "8. Digit Span | ;",
                                              "      Digits Forward Total Score (0 to 16)|9               ;",
                                              "      Longest Digit Forward (0, 2 to 9)|6               ;",
                                              "  |  |  ;"}));
  // Frame rows are gray; item rows are not.
  const auto calls = recorded.doc.callsTo(QStringLiteral("addTableRows"));
  // Calls 0 to 3 are the four header rows, so calls 4 and 5 are the first frame row and its first
  // item row.
  EXPECT_EQ(calls[4].arguments[4], QStringLiteral("#c0c0c0"));
  EXPECT_EQ(calls[5].arguments[4], QStringLiteral("none"));
  EXPECT_EQ(recorded.doc.printedTexts().value(1), QStringLiteral("ZANT-III Raw Scores"));
}

}  // namespace
