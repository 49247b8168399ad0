/*
 * Exercises the MOX-III lookups against stores built in memory, without reading any file. The
 * fixture puts fresh MOX-III and ZANT-III stores into GlobalState and resets both afterwards. Each
 * test writes only the cells it needs and checks both the answer and the MISSING edges around it.
 * Numbered rows make a scaled-score answer spell out its row and AgeGroup, so a wrong offset shows
 * in the number itself. The predicted-index test builds on the ZANT-III store fixture so that it
 * reads at a computed composite.
 */
#include "mox/norms/mox_norm_lookups.h"

#include <gtest/gtest.h>

#include "mox/norms/mox_norms.h"
#include "state/library_state.h"
#include "testing/zant_store_fixture.h"
#include "zant/norms/zant_norms.h"
#include "zant/zant_scores.h"

namespace {

// Fresh stores of both batteries, filled by hand.
class MoxNormLookups : public ::testing::Test {
 protected:
  // Both stores are needed because Letter-Number Sequencing and the digit span read ZANT-III
  // tables.
  void SetUp() override {
    GlobalState().moxNorms = CreateMoxNorms();
    GlobalState().zantNorms = CreateZantNorms();
  }
  // Every test shares GlobalState, so both stores are released for the tests that follow.
  void TearDown() override {
    GlobalState().moxNorms.reset();
    GlobalState().zantNorms.reset();
  }

  // These accessors are only valid between SetUp and TearDown, while the stores exist.
  MoxNorms& Mox() { return *GlobalState().moxNorms; }
  ZantNorms& Zant() { return *GlobalState().zantNorms; }
};

// A raw-to-scaled table whose cells tell their row and AgeGroup: 100 row + AgeGroup, reference 100 row + 99.
std::vector<ScaledScoreRow> NumberedRows(std::size_t count) {
  std::vector<ScaledScoreRow> rows(count);
  for (std::size_t row = 0; row < count; ++row) {
    // Row 50 at AgeGroup 12 holds 5012, and the reference of row 25 is 2599.
    for (int32_t ageGroup = 0; ageGroup < kAgeGroupCount; ++ageGroup) rows[row].scaled[ageGroup] = 100 * row + ageGroup;
    rows[row].reference = 100 * row + 99;
  }
  return rows;
}

TEST(MoxNormLookupsWithoutStore, EveryLookupIsMissing) {
  // This test has no fixture, so it clears the store itself.
  GlobalState().moxNorms.reset();
  EXPECT_EQ(LookupMoxPrimaryScaledScore(0, 10, 0), MISSING);
  EXPECT_EQ(LookupMoxPrimaryRefScore(0, 10), MISSING);
  EXPECT_EQ(LookupMoxAuditoryScaledScore(0, 10, 0), MISSING);
  EXPECT_EQ(LookupMoxSupplementalRefScore(0, 10), MISSING);
  EXPECT_EQ(LookupMoxIndexScore(0, 20), MISSING);
  EXPECT_EQ(LookupMoxIndexPercentile(0, 20), "");
  EXPECT_EQ(LookupMoxIndexInterval(0, 20, 1), "");
  EXPECT_EQ(LookupMoxCompositePercentile(0, 20), MISSING);
  EXPECT_EQ(LookupMoxIndexPairSig(0, 0, 0), MISSING_DOUBLE);
  EXPECT_EQ(LookupMoxIndexDiffFreq(0, 10), MISSING_DOUBLE);
  // Even a valid pair answers MISSING_DOUBLE when no store is loaded.
  EXPECT_EQ(LookupMoxPrimaryPairSig(0, 1, 1), MISSING_DOUBLE);
  EXPECT_EQ(LookupMoxSubtestPairSig(0, 1, 1), MISSING_DOUBLE);
  EXPECT_EQ(LookupMoxPredictedIndexAt(2, 6, 100), MISSING);
  EXPECT_EQ(LookupMoxAbilityMemorySig(2, 6, 0, 0, 1), MISSING_DOUBLE);
  EXPECT_EQ(LookupMoxAbilityMemoryCut(2, 6, 0, 1), MISSING);
  EXPECT_EQ(LookupMoxPrimarySem(0, 0), MISSING_DOUBLE);
  EXPECT_EQ(LookupMoxIndexSem(0, 0), MISSING_DOUBLE);
}

TEST_F(MoxNormLookups, RawScoresPickTheirRowFromTheRangesMinimum) {
  // Auditory score 1 runs from -25 to 25; supplemental score 4 from -12 to 12.
  Mox().auditoryNorms[1] = NumberedRows(51);
  Mox().supplementalNorms[4] = NumberedRows(25);
  Mox().primaryNorms[0] = NumberedRows(76);
  // The cases are evaluated when the array is built, which is after the tables above are set:
  // auditory raw 25 at AgeGroup 12 reads row 50 as 5012, and raw 0 reads row 25's reference of
  // 2599.
  const struct {
    int32_t got;
    int32_t expected;
  } cases[] = {
      {LookupMoxAuditoryScaledScore(1, -25, 0), 0},
      {LookupMoxAuditoryScaledScore(1, 25, 12), 5012},
      {LookupMoxAuditoryRefScore(1, 0), 2599},
      {LookupMoxAuditoryScaledScore(1, -26, 0), MISSING},
      {LookupMoxAuditoryScaledScore(1, 26, 0), MISSING},
      {LookupMoxAuditoryScaledScore(1, MISSING, 0), MISSING},
      {LookupMoxAuditoryScaledScore(1, 0, 13), MISSING},
      {LookupMoxAuditoryScaledScore(1, 0, -1), MISSING},
      {LookupMoxAuditoryScaledScore(6, 0, 0), MISSING},
      {LookupMoxAuditoryScaledScore(2, 0, 0), MISSING},  // no table read
      {LookupMoxSupplementalScaledScore(4, -12, 3), 3},
      {LookupMoxSupplementalRefScore(4, 12), 2499},
      {LookupMoxSupplementalScaledScore(23, 0, 0), MISSING},
      {LookupMoxPrimaryScaledScore(0, 75, 6), 7506},
      {LookupMoxPrimaryScaledScore(0, 76, 6), MISSING},
      {LookupMoxPrimaryRefScore(-1, 0), MISSING},
      {LookupMoxPrimaryRefScore(11, 0), MISSING},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST_F(MoxNormLookups, LetterNumberAndDigitSpanReadTheZantTables) {
  // Raw 21 at AgeGroup 3 reads 2103, so these ZANT-III rows are also counted from raw 0, and raw
  // 22 has no row.
  Zant().subtestNorms[kZantSlotLN] = NumberedRows(22);
  Zant().subtestNorms[kZantSlotDSP] = NumberedRows(31);
  EXPECT_EQ(LookupMoxPrimaryScaledScore(kMoxPrimaryLetterNumber, 21, 3), 2103);
  EXPECT_EQ(LookupMoxPrimaryRefScore(kMoxPrimaryLetterNumber, 0), 99);
  EXPECT_EQ(LookupMoxPrimaryScaledScore(kMoxPrimaryLetterNumber, 22, 3), MISSING);
  EXPECT_EQ(LookupMoxSupplementalScaledScore(kMoxSupplementalDigitSpan, 30, 12), 3012);
  EXPECT_EQ(LookupMoxSupplementalRefScore(kMoxSupplementalDigitSpan, 5), 599);
  // Once the ZANT-III store is gone, the MOX-III store alone cannot answer these two scores.
  GlobalState().zantNorms.reset();
  EXPECT_EQ(LookupMoxPrimaryScaledScore(kMoxPrimaryLetterNumber, 21, 3), MISSING) << "ZANT-III norms not loaded";
  EXPECT_EQ(LookupMoxSupplementalRefScore(kMoxSupplementalDigitSpan, 5), MISSING);
}

TEST_F(MoxNormLookups, IndexRecordsFromSumOne) {
  auto& table = Mox().indexNorms[5];
  // Twenty records serve sums 1 to 19; record 0 is filled only to show that it is never read.
  table.resize(20);
  table[0] = {40, "<1", "a", "b"};
  table[19] = {145, ">99", "140-150", "139-151"};
  EXPECT_EQ(LookupMoxIndexScore(5, 0), MISSING) << "the record of sum 0 is never read";
  EXPECT_EQ(LookupMoxIndexPercentile(5, 0), "");
  EXPECT_EQ(LookupMoxIndexScore(5, 19), 145);
  EXPECT_EQ(LookupMoxIndexScore(5, 20), MISSING);
  EXPECT_EQ(LookupMoxIndexPercentile(5, 19), ">99");
  EXPECT_EQ(LookupMoxIndexInterval(5, 19, 1), "140-150");
  EXPECT_EQ(LookupMoxIndexInterval(5, 19, 2), "140-150") << "any nonzero level is 90 %";
  EXPECT_EQ(LookupMoxIndexInterval(5, 19, 0), "139-151");
  EXPECT_EQ(LookupMoxIndexScore(8, 19), MISSING);
  // Index 6 is valid, but its table was left empty.
  EXPECT_EQ(LookupMoxIndexScore(6, 19), MISSING) << "no table read";
}

TEST_F(MoxNormLookups, CompositePercentilesFromTheCompositesMinimum) {
  // Thirty-nine positions, all MISSING at first, cover the values -19 to 19.
  Mox().compositePercentiles[3].assign(39, MISSING);
  Mox().compositePercentiles[3][0] = 1;
  Mox().compositePercentiles[3][15] = 23;
  Mox().compositePercentiles[3][38] = 99;
  EXPECT_EQ(LookupMoxCompositePercentile(3, -19), 1);
  // The value -4 is 15 above -19, so it reads position 15.
  EXPECT_EQ(LookupMoxCompositePercentile(3, -4), 23);
  EXPECT_EQ(LookupMoxCompositePercentile(3, 19), 99);
  EXPECT_EQ(LookupMoxCompositePercentile(3, 20), MISSING);
  EXPECT_EQ(LookupMoxCompositePercentile(3, -20), MISSING);
  // Composite 0 is valid, but its vector is empty.
  EXPECT_EQ(LookupMoxCompositePercentile(0, 0), MISSING) << "no table read";
  EXPECT_EQ(LookupMoxCompositePercentile(4, 0), MISSING);
}

TEST_F(MoxNormLookups, IndexDifferencesAboveFortyReadForty) {
  for (int32_t difference = 0; difference <= kMoxMaxIndexDiff; ++difference) {
    // Entry d holds d + 0.5, so each answer names the entry it read.
    Mox().indexPairFreqs[7][difference] = difference + 0.5;
  }
  EXPECT_DOUBLE_EQ(LookupMoxIndexDiffFreq(7, 0), 0.5);
  EXPECT_DOUBLE_EQ(LookupMoxIndexDiffFreq(7, 40), 40.5);
  EXPECT_DOUBLE_EQ(LookupMoxIndexDiffFreq(7, 57), 40.5);
  EXPECT_EQ(LookupMoxIndexDiffFreq(7, -1), MISSING_DOUBLE);
  EXPECT_EQ(LookupMoxIndexDiffFreq(7, MISSING), MISSING_DOUBLE);
  EXPECT_EQ(LookupMoxIndexDiffFreq(8, 1), MISSING_DOUBLE);
  // Level 2 and AgeGroup 13 fall outside their ranges and answer MISSING_DOUBLE.
  Mox().indexPairSigs[7][12][1] = 9.5;
  EXPECT_DOUBLE_EQ(LookupMoxIndexPairSig(7, 12, 1), 9.5);
  EXPECT_EQ(LookupMoxIndexPairSig(7, 12, 2), MISSING_DOUBLE);
  EXPECT_EQ(LookupMoxIndexPairSig(7, 13, 1), MISSING_DOUBLE);
}

TEST_F(MoxNormLookups, PairCriticalValuesByTheTriangleRule) {
  // The cell above the diagonal holds the level 1 value and the one below holds the level 0 value,
  // so each pair answers by its level whatever order a and b come in.
  Mox().primaryPairSigs[2][7] = 2.15;
  Mox().primaryPairSigs[7][2] = 3.05;
  Mox().combinedPairSigs[0][23] = 4.15;
  Mox().combinedPairSigs[23][0] = 5.05;
  const struct {
    double got;
    double expected;
  } cases[] = {
      {LookupMoxPrimaryPairSig(2, 7, 1), 2.15},         {LookupMoxPrimaryPairSig(7, 2, 1), 2.15},
      {LookupMoxPrimaryPairSig(2, 7, 0), 3.05},         {LookupMoxPrimaryPairSig(7, 2, 0), 3.05},
      {LookupMoxPrimaryPairSig(3, 3, 1), MISSING_DOUBLE}, {LookupMoxPrimaryPairSig(2, 11, 1), MISSING_DOUBLE},
      {LookupMoxPrimaryPairSig(2, 7, 2), MISSING_DOUBLE}, {LookupMoxPrimaryPairSig(-1, 7, 1), MISSING_DOUBLE},
      {LookupMoxSubtestPairSig(23, 0, 1), 4.15},        {LookupMoxSubtestPairSig(0, 23, 0), 5.05},
      {LookupMoxSubtestPairSig(5, 5, 0), MISSING_DOUBLE}, {LookupMoxSubtestPairSig(0, 24, 0), MISSING_DOUBLE},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST_F(MoxNormLookups, PredictedIndexAtTheAbilityScore) {
  // Three corners are set: the highest ability score at the last index, the lowest score at the
  // first index, and a middle score.
  Mox().predictedIndexes[2][6][100] = 100;
  Mox().predictedIndexes[0][7][155] = 131;
  Mox().predictedIndexes[1][0][0] = 64;
  EXPECT_EQ(LookupMoxPredictedIndexAt(2, 6, 100), 100);
  EXPECT_EQ(LookupMoxPredictedIndexAt(0, 7, 155), 131);
  EXPECT_EQ(LookupMoxPredictedIndexAt(1, 0, 0), 64);
  EXPECT_EQ(LookupMoxPredictedIndexAt(2, 6, MISSING), MISSING);
  EXPECT_EQ(LookupMoxPredictedIndexAt(2, 6, 156), MISSING);
  EXPECT_EQ(LookupMoxPredictedIndexAt(3, 6, 100), MISSING);
  EXPECT_EQ(LookupMoxPredictedIndexAt(2, 8, 100), MISSING);
  EXPECT_EQ(LookupMoxPredictedIndexAt(2, 5, 100), MISSING) << "no file line set it";
}

// The ZANT-III store of the fixture scores a composite 40 plus its sum.
class MoxPredictedIndexOfTheCase : public ZantStoreTest {
 protected:
  // The ZANT-III fixture sets up its store first, and the MOX-III store is added on top of it.
  void SetUp() override {
    ZantStoreTest::SetUp();
    GlobalState().moxNorms = CreateMoxNorms();
  }
};

TEST_F(MoxPredictedIndexOfTheCase, ReadAtTheZantScoreOfTheAbility) {
  auto& fsiqGeneralMemory = GlobalState().moxNorms->predictedIndexes[2][6];
  // Cell s holds 1000 + s, so the answer shows which ability score was read.
  for (int32_t score = 0; score <= kMoxMaxAbilityScore; ++score) fsiqGeneralMemory[score] = 1000 + score;
  // Before any ZANT-III score is set, the composite is MISSING, so the lookup answers MISSING.
  EXPECT_EQ(LookupMoxPredictedIndex(2, 6), MISSING) << "no ZANT-III scores yet";
  // Eleven subtests of 10 make the FSIQ 40 + 110 = 150, so the FSIQ row reads cell 150 and answers
  // 1150.
  SetAll(10);
  ASSERT_EQ(GetZantCompositeIQIndexValue(kZantFSIQ), 150) << "eleven subtests of 10";
  EXPECT_EQ(LookupMoxPredictedIndex(2, 6), 1150);
  EXPECT_EQ(LookupMoxPredictedIndex(0, 6), MISSING) << "no file line set the VIQ cell";
  EXPECT_EQ(LookupMoxPredictedIndex(3, 6), MISSING);
  EXPECT_EQ(LookupMoxPredictedIndex(2, 8), MISSING);
  // With the MOX-III store gone, the lookup answers MISSING before it computes any ZANT-III
  // composite.
  GlobalState().moxNorms.reset();
  EXPECT_EQ(LookupMoxPredictedIndex(2, 6), MISSING);
}

TEST_F(MoxNormLookups, AbilityMemoryTablesByMethod) {
  // The two methods hold different values in the same cell, so each answer shows which table was
  // read.
  Mox().predictedSigs[2][6][5][0] = 12.5;
  Mox().simpleSigs[2][6][5][0] = 14.5;
  Mox().predictedCuts[1][3][8] = 7;
  Mox().simpleCuts[1][3][8] = 9;
  EXPECT_DOUBLE_EQ(LookupMoxAbilityMemorySig(2, 6, 5, 0, 1), 12.5);
  EXPECT_DOUBLE_EQ(LookupMoxAbilityMemorySig(2, 6, 5, 0, -3), 12.5) << "any nonzero method is the predicted one";
  EXPECT_DOUBLE_EQ(LookupMoxAbilityMemorySig(2, 6, 5, 0, 0), 14.5);
  EXPECT_EQ(LookupMoxAbilityMemorySig(2, 6, 5, 2, 0), MISSING_DOUBLE);
  EXPECT_EQ(LookupMoxAbilityMemorySig(3, 6, 5, 0, 0), MISSING_DOUBLE);
  EXPECT_EQ(LookupMoxAbilityMemoryCut(1, 3, 8, 1), 7);
  EXPECT_EQ(LookupMoxAbilityMemoryCut(1, 3, 8, 0), 9);
  // Column 9 lies past the nine cut columns, 0 to 8.
  EXPECT_EQ(LookupMoxAbilityMemoryCut(1, 3, 9, 0), MISSING);
  EXPECT_EQ(LookupMoxAbilityMemoryCut(1, 8, 0, 0), MISSING);
}

TEST_F(MoxNormLookups, Sems) {
  // AgeGroups 12 and 0 are the two ends of the AgeGroup range.
  Mox().primarySems[10][12] = 1.25;
  Mox().indexSems[7][0] = 4.5;
  EXPECT_DOUBLE_EQ(LookupMoxPrimarySem(10, 12), 1.25);
  EXPECT_DOUBLE_EQ(LookupMoxIndexSem(7, 0), 4.5);
  EXPECT_EQ(LookupMoxPrimarySem(11, 0), MISSING_DOUBLE);
  EXPECT_EQ(LookupMoxIndexSem(7, 13), MISSING_DOUBLE);
  EXPECT_EQ(LookupMoxIndexSem(6, 0), MISSING_DOUBLE) << "no file filled it";
}

}  // namespace
