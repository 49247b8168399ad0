/*
 * These tests run the primary index difference writer and the two ability-memory writers against a
 * RecordedReport, whose fake score source supplies default scores. Each test changes only the
 * values it needs, using setText, setNumber or failOn. The tests then compare the recorded header
 * rows, body rows, printed paragraphs and warning prompts. They cover which rows appear and in
 * what order, the base-rate note, the star note and how it ends, the choice of ability measure
 * from option 4, and how a failing getter affects each writer.
 */
#include <gtest/gtest.h>

#include "mox_sections.h"
#include "qt_test_app.h"
#include "recorded_report.h"

namespace {

// This copy of the writer's note is compared verbatim, so a change of wording must be made in both
// places.
const QString kIndexNote = QStringLiteral(
    "Individuals from the standardization sample represented by the percentages in the Cumulative Percentage "
    "column received scores that were greater than or equal to the absolute value of the amount shown in the "
    "Difference column. In contrast, cumulative percentages reported in the narrative text of the interpretative "
    "report represent the percentage of those individuals in the standardization sample whose scores were "
    "significantly different in a particular direction. See page 7.9 in the Writer documentation for an elaborated "
    "explanation of bi-directional versus uni-directional cumulative percentages.");
const QString kPredictedNote = QStringLiteral(
    "Individuals from the standardization sample represented by the percentages in the Cumulative Percentage "
    "column received MOX-III Index scores that were lower than their MOX-III Predicted Index scores by the "
    "specified amount or more.");
const QString kSimpleNote = QStringLiteral(
    "Individuals from the standardization sample represented by the percentages in the Cumulative Percentage "
    "column received MOX-III Index scores that were lower than their ZANT-III IQ score by the specified amount or "
    "more.");

// Leaves only the given primary indexes with a score.
void KeepIndexes(TableScoreSource& scores, std::initializer_list<int> kept) {
  // The loop assumes eight primary indexes, numbered 0 to 7. Setting an empty text is what the
  // writers treat as a missing score.
  for (int index = 0; index < 8; ++index) {
    if (std::find(kept.begin(), kept.end(), index) == kept.end()) scores.setText("GetMoxPrimaryIndex", {index}, QString());
  }
}

TEST(MoxPrimaryIndexDifferences, PairsWithBothScoresInOrderThenBothNotes) {
  RecordedReport recorded;
  KeepIndexes(recorded.fake.scores, {0, 1, 2, 3, 4, 6, 7});  // no Auditory Recognition Delayed
  ReportMoxPrimaryIndexDifferences(recorded.report);
  // A table's body rows end with an extra "  |  |  ;" row after its data rows, in every
  // expectation below.
  EXPECT_EQ(recorded.headerRows(), QStringList{"Indexes|1st  Score|2nd Score|Diff.|Signif.|Cumulative Percentage;"});
  EXPECT_EQ(recorded.bodyRows(), (QStringList{"Auditory Immediate-Visual Immediate|109    |97    |12    |.05*|18.4%      ;",
                                              "Auditory Immediate-Auditory Delayed|109    |106    |3    |ns|72.0%      ;",
                                              "Visual Immediate-Visual Delayed|97    |91    |6    |ns|48.1%      ;",
                                              "Auditory Delayed-Visual Delayed|106    |91    |15    |.05*|11.7%      ;",
                                              "Immediate Memory-General Memory|103    |101    |2    |ns|80.5%      ;",
                                              "Immediate Memory-Working Memory|103    |97    |6    |ns|51.2%      ;",
                                              "General Memory-Working Memory|101    |97    |4    |ns|66.9%      ;",
                                              "  |  |  ;"}));
  const QStringList texts = recorded.doc.printedTexts();
  // The table's title is the third printed text.
  EXPECT_EQ(texts.value(2), QStringLiteral("Primary Index Differences"));
  // The base-rate note comes first, then the star note with the fake's option 2 level ".05".
  EXPECT_EQ(texts.mid(texts.size() - 2), (QStringList{kIndexNote, "* significant at the .05 level"}));
}

TEST(MoxPrimaryIndexDifferences, WithoutAStarOnlyTheBaseRateNote) {
  RecordedReport recorded;
  // Both starred pairs of the defaults, AI-VI and AD-VD, lose their stars, so no star note is
  // printed.
  for (auto [a, b] : {std::pair{0, 1}, std::pair{3, 4}}) {
    recorded.fake.scores.setText("GetMoxPrimaryIndexSigLevel", {a, b}, QStringLiteral(".05"));
  }
  ReportMoxPrimaryIndexDifferences(recorded.report);
  // All eight pairs have both scores, plus the closing row.
  EXPECT_EQ(recorded.bodyRows().size(), 8 + 1);
  EXPECT_EQ(recorded.doc.printedTexts().last(), kIndexNote);
}

TEST(MoxAbilityMemoryTables, RowsOfEachIndexWithAScoreAgainstTheChosenIq) {
  RecordedReport recorded;
  // Indexes 1, 4 and 7 are Visual Immediate, Visual Delayed and Working Memory.
  KeepIndexes(recorded.fake.scores, {1, 4, 7});
  ReportMoxAMDiffPredicted(recorded.report);
  ReportMoxAMDiffSimple(recorded.report);
  // Both headers name FSIQ because the fake's option 4 defaults to 2.
  EXPECT_EQ(recorded.headerRows(),
            (QStringList{"Primary Indexes|ZANT-III FSIQ|MOX-III Index|Pred.|Diff.|Signif.|Cumulative Percentage;",
                         "Primary Indexes|ZANT-III FSIQ|MOX-III Index|Diff.|Signif.|Cumulative Percentage;"}));
  // Only the predicted table has the "Pred." column (102). Only its Visual Delayed row is starred.
  EXPECT_EQ(recorded.bodyRows(),
            (QStringList{"Visual Immediate|103    |97    |102    |5    |ns|20-25%      ;",
                         "Visual Delayed|103    |91    |102    |11    |.01*|5-10%      ;",
                         "Working Memory|103    |97    |102    |5    |ns|20-25%      ;", "  |  |  ;",
                         "Visual Immediate|103    |97    |6    |ns|20-25%      ;",
                         "Visual Delayed|103    |91    |12    |.05|10-15%      ;",
                         "Working Memory|103    |97    |6    |ns|20-25%      ;", "  |  |  ;"}));
  const QStringList texts = recorded.doc.printedTexts();
  const qsizetype predicted = texts.indexOf(QStringLiteral("Ability-Memory Differences - Predicted Memory Method"));
  const qsizetype simple = texts.indexOf(QStringLiteral("Ability-Memory Differences - Simple Difference Method"));
  ASSERT_GT(predicted, 0);
  ASSERT_GT(simple, predicted);
  // The predicted method's note ends without a full stop; no star in the simple table, no star note.
  EXPECT_EQ(texts.mid(predicted + 1, 2), (QStringList{kPredictedNote, "* significant at the .01 level"}));
  // With no starred row, the simple table's base-rate note is the last thing printed.
  EXPECT_EQ(texts.mid(simple + 1), QStringList{kSimpleNote});
}

TEST(MoxAbilityMemoryTables, TheSimpleMethodsStarNoteEndsWithAFullStop) {
  RecordedReport recorded;
  // A star on index 4's simple significance is enough to print the star note. Option 3 gives its
  // level.
  recorded.fake.scores.setText("GetMoxPrimaryIndexSimpDiffSigLevel", {4}, QStringLiteral(".05*"));
  recorded.fake.scores.setText("GetMoxOption", {3}, QStringLiteral(".05"));
  ReportMoxAMDiffSimple(recorded.report);
  EXPECT_EQ(recorded.doc.printedTexts().last(), QStringLiteral("* significant at the .05 level."));
}

TEST(MoxAbilityMemoryTables, TheAbilityMeasureByTheOption) {
  const struct {
    const char* name;
    double option;
    bool abilityScore;
    const char* header;  // "" when nothing is printed
  } cases[] = {
      {"VIQ", 0, true, "Primary Indexes|ZANT-III VIQ|MOX-III Index|Diff.|Signif.|Cumulative Percentage;"},
      {"PIQ", 1, true, "Primary Indexes|ZANT-III PIQ|MOX-III Index|Diff.|Signif.|Cumulative Percentage;"},
      {"none", 3, true, ""},
      {"not readable", -999, true, ""},
      {"FSIQ without a score", 2, false, ""},
  };
  for (const auto& c : cases) {
    RecordedReport recorded;
    recorded.fake.scores.setNumber("GetMoxOptionValue", {4}, c.option);
    // Option 2 picks FSIQ, and emptying composite 2 removes the ability measure.
    if (!c.abilityScore) recorded.fake.scores.setText("GetZantCompositeIQIndex", {2}, QString());
    ReportMoxAMDiffSimple(recorded.report);
    if (*c.header) {
      EXPECT_EQ(recorded.headerRows(), QStringList{QLatin1String(c.header)}) << c.name;
      // The expected ability score is read back from the fake, at the composite named by the
      // option.
      const QString ability = recorded.fake.scores.text("GetZantCompositeIQIndex", {static_cast<int>(c.option)});
      EXPECT_TRUE(recorded.bodyRows().value(0).startsWith(QStringLiteral("Auditory Immediate|") + ability)) << c.name;
    } else {
      // Not even a document call is recorded, because the title belongs to the table, which is
      // never drawn.
      EXPECT_TRUE(recorded.doc.calls().empty()) << c.name << ": not even the title";
    }
  }
}

TEST(MoxDifferenceTables, OnlyWorkingMemoryGivesNoDifferenceButOneAbilityMemoryRow) {
  RecordedReport recorded;
  KeepIndexes(recorded.fake.scores, {7});
  // A writer that prints nothing must leave the page's room request unchanged.
  recorded.report.gReportRoomNeeded = 5760;
  ReportMoxPrimaryIndexDifferences(recorded.report);
  EXPECT_TRUE(recorded.doc.printedTexts().isEmpty()) << "no table, no note";
  EXPECT_EQ(recorded.report.gReportRoomNeeded, 5760);
  ReportMoxAMDiffPredicted(recorded.report);
  // Working Memory forms no pair with a second score, yet it still gets its own ability-memory
  // row.
  EXPECT_EQ(recorded.bodyRows(), (QStringList{"Working Memory|103    |97    |102    |5    |ns|20-25%      ;", "  |  |  ;"}));
}

TEST(MoxDifferenceTables, NoIndexScoreAtAllPrintsNothing) {
  RecordedReport recorded;
  KeepIndexes(recorded.fake.scores, {});
  // All three writers run on one report, and together they print nothing.
  for (auto writer : {ReportMoxPrimaryIndexDifferences, ReportMoxAMDiffPredicted, ReportMoxAMDiffSimple}) {
    writer(recorded.report);
  }
  EXPECT_TRUE(recorded.doc.printedTexts().isEmpty());
  EXPECT_TRUE(recorded.doc.callsTo(QStringLiteral("addTableRows")).empty());
}

TEST(MoxAbilityMemoryTables, TheFirstFailureStopsTheWriterAndKeepsWhatItPrinted) {
  const struct {
    const char* getter;
    bool table;  // printed before the failure
  } cases[] = {{"GetMoxPrimaryIndexPredMemFreq", false}, {"GetMoxOption", true}};
  for (const auto& c : cases) {
    RecordedReport recorded;
    recorded.fake.scores.failOn(c.getter);
    ReportMoxAMDiffPredicted(recorded.report);
    // Exactly one warning is raised, naming the failing getter followed by the writer's suffix.
    EXPECT_EQ(recorded.fake.prompter.texts(),
              QStringList{QStringLiteral("The scoring library failed in %1. in ReportMoxAMDiffPredicted").arg(QLatin1String(c.getter))});
    const QStringList texts = recorded.doc.printedTexts();
    EXPECT_EQ(texts.contains(QStringLiteral("Ability-Memory Differences - Predicted Memory Method")), c.table) << c.getter;
    EXPECT_EQ(texts.contains(kPredictedNote), c.table) << c.getter;
    // The star note is never printed, because in both cases the failure comes before it.
    EXPECT_FALSE(texts.contains(QStringLiteral("* significant at the .01 level"))) << c.getter;
  }
}

TEST(MoxDifferenceTables, TheDifferenceWriterGoesOnPastAFailingGetter) {
  RecordedReport recorded;
  recorded.fake.scores.failOn("GetMoxPrimaryIndexFreq");
  ReportMoxPrimaryIndexDifferences(recorded.report);
  // The base-rate getter is called once per pair, so it gives one warning for each of the eight
  // pairs.
  EXPECT_EQ(recorded.fake.prompter.texts().size(), 8);
  // The row stays with an empty, padded percentage cell, while its other cells are read as usual.
  EXPECT_EQ(recorded.bodyRows().value(0), QStringLiteral("Auditory Immediate-Visual Immediate|109    |97    |12    |.05*|      ;"));
  // The star note still follows, since the significance levels were read without failure.
  EXPECT_EQ(recorded.doc.printedTexts().last(), QStringLiteral("* significant at the .05 level"));
}

}  // namespace
