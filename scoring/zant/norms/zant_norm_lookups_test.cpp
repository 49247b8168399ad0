/*
 * Tests each lookup against a fresh store that the fixture creates and installs as the global
 * store. Each test sets a few known cells, then checks the values read and the MISSING answers at
 * and beyond every bound. A last test, outside the fixture, resets the store and expects every
 * lookup to answer MISSING.
 */
#include "zant/norms/zant_norm_lookups.h"

#include <gtest/gtest.h>

#include "state/library_state.h"
#include "zant/norms/zant_norms.h"

namespace {

// A store with a few known cells, installed as the library's store.
class ZantNormLookups : public ::testing::Test {
 protected:
  void SetUp() override {
    // Several checks below rely on untouched cells of this new store reading MISSING.
    GlobalState().zantNorms = CreateZantNorms();
    ASSERT_NE(GlobalState().zantNorms, nullptr);
  }
  // Resetting the store after each test keeps its cells from leaking into the next.
  void TearDown() override { GlobalState().zantNorms.reset(); }

  ZantNorms& Norms() { return *GlobalState().zantNorms; }
};

TEST_F(ZantNormLookups, SubtestScoresNeedATableAndARawScoreInRange) {
  auto& table = Norms().subtestNorms[kZantSlotAR];
  // 23 rows cover raw scores 0 to 22, so raw 23 lies past the table.
  table.resize(23);
  table[0].scaled[0] = 1;
  table[22].scaled[12] = 19;
  table[22].reference = 18;
  EXPECT_EQ(LookupZantScaledScore(kZantSlotAR, 0, 0), 1);
  EXPECT_EQ(LookupZantScaledScore(kZantSlotAR, 22, 12), 19);
  EXPECT_EQ(LookupZantRefScore(kZantSlotAR, 22), 18);
  // Row 1 exists after the resize, but its cell was never set.
  EXPECT_EQ(LookupZantScaledScore(kZantSlotAR, 1, 0), MISSING) << "an empty cell";
  const struct {
    int32_t slot, raw, ageGroup;
  } outside[] = {{kZantSlotAR, 23, 0}, {kZantSlotAR, -1, 0}, {kZantSlotAR, MISSING, 0}, {kZantSlotAR, 0, 13},
                 {kZantSlotAR, 0, -1}, {kZantSlotAR, 0, MISSING}, {21, 0, 0}, {-1, 0, 0},
                 {kZantSlotVO, 0, 0} /* no table */, {kZantSlotSpanForward, 0, 0} /* never a table */};
  // Each case breaks one argument: a raw score past the table or negative, AgeGroup 13 or
  // negative, slot 21 or -1, a slot whose table is empty, and a span slot that never holds a
  // table.
  for (const auto& c : outside) {
    EXPECT_EQ(LookupZantScaledScore(c.slot, c.raw, c.ageGroup), MISSING) << c.slot << " " << c.raw << " " << c.ageGroup;
  }
  EXPECT_EQ(LookupZantRefScore(kZantSlotAR, 23), MISSING);
  EXPECT_EQ(LookupZantRefScore(kZantSlotSpanForward, 0), MISSING);
}

TEST_F(ZantNormLookups, CompositeRecordsFromSumOne) {
  auto& table = Norms().compositeNorms[kZantPSI];
  table.resize(39);
  // Record 0 is filled only to show that sum 0 is still refused.
  table[0] = {40, "<1", "a", "b"};
  table[1] = {45, "<1", "41-57", "40-58"};
  table[38] = {155, ">99", "145-160", "144-161"};
  EXPECT_EQ(LookupZantCompositeScore(kZantPSI, 1), 45);
  EXPECT_EQ(LookupZantCompositeScore(kZantPSI, 38), 155);
  EXPECT_EQ(LookupZantCompositePercentile(kZantPSI, 38), ">99");
  EXPECT_EQ(LookupZantCompositeInterval(kZantPSI, 38, 1), "145-160") << "level 1: 90 %";
  EXPECT_EQ(LookupZantCompositeInterval(kZantPSI, 38, 0), "144-161") << "level 0: 95 %";
  EXPECT_EQ(LookupZantCompositeInterval(kZantPSI, 38, 2), "");
  // Sum 0 has a record but is no valid sum.
  EXPECT_EQ(LookupZantCompositeScore(kZantPSI, 0), MISSING);
  EXPECT_EQ(LookupZantCompositePercentile(kZantPSI, 0), "");
  EXPECT_EQ(LookupZantCompositeInterval(kZantPSI, 0, 0), "");
  // 39 records give sums 1 to 38, so sum 39 is past the table.
  EXPECT_EQ(LookupZantCompositeScore(kZantPSI, 39), MISSING);
  EXPECT_EQ(LookupZantCompositeScore(kZantPSI, MISSING), MISSING);
  EXPECT_EQ(LookupZantCompositeScore(kZantVIQ, 1), MISSING) << "no table";
  // Composite 7 lies past the composites; it is not merely an empty table.
  EXPECT_EQ(LookupZantCompositeScore(7, 1), MISSING);
}

TEST_F(ZantNormLookups, FixedTablesCheckEveryIndex) {
  // Most of these cells sit at the last valid index, such as AgeGroup 12 or scatter 18, so one
  // step further must read MISSING_DOUBLE.
  Norms().subtestSems[kZantSlotPC][12] = 1.5;
  Norms().compositeSems[kZantPSI][0] = 4.25;
  Norms().scatterFreqs[8][18] = 0.5;
  Norms().meanDiffs[3][kZantSlotOA][0] = 3.05;
  Norms().meanDiffs[3][kZantSlotOA][1] = 2.15;
  // Entries 2 and 6 are the first and the last cut points, read back as cut 0 and cut 4.
  Norms().meanDiffs[3][kZantSlotOA][2] = 5.01;
  Norms().meanDiffs[3][kZantSlotOA][6] = 1.25;
  Norms().compositeDiffSigs[6][12][1] = 9.5;
  Norms().subtestPairSigs[0][20] = 3.5;

  EXPECT_DOUBLE_EQ(LookupZantSubtestSem(kZantSlotPC, 12), 1.5);
  EXPECT_EQ(LookupZantSubtestSem(kZantSlotPC, 13), MISSING_DOUBLE);
  EXPECT_EQ(LookupZantSubtestSem(21, 0), MISSING_DOUBLE);
  EXPECT_DOUBLE_EQ(LookupZantCompositeSem(kZantPSI, 0), 4.25);
  EXPECT_EQ(LookupZantCompositeSem(7, 0), MISSING_DOUBLE);
  EXPECT_DOUBLE_EQ(LookupZantScatterFreq(8, 18), 0.5);
  EXPECT_EQ(LookupZantScatterFreq(8, 19), MISSING_DOUBLE);
  EXPECT_EQ(LookupZantScatterFreq(9, 0), MISSING_DOUBLE);
  EXPECT_DOUBLE_EQ(LookupZantMeanDiffSig(3, kZantSlotOA, 0), 3.05);
  EXPECT_DOUBLE_EQ(LookupZantMeanDiffSig(3, kZantSlotOA, 1), 2.15);
  // Level 2 lies past the two critical values and reads nothing, not a cut point.
  EXPECT_EQ(LookupZantMeanDiffSig(3, kZantSlotOA, 2), MISSING_DOUBLE);
  EXPECT_DOUBLE_EQ(LookupZantMeanDiffFreqCut(3, kZantSlotOA, 0), 5.01);
  EXPECT_DOUBLE_EQ(LookupZantMeanDiffFreqCut(3, kZantSlotOA, 4), 1.25);
  EXPECT_EQ(LookupZantMeanDiffFreqCut(3, kZantSlotOA, 5), MISSING_DOUBLE);
  EXPECT_EQ(LookupZantMeanDiffFreqCut(3, kZantSlotOA, -1), MISSING_DOUBLE);
  EXPECT_DOUBLE_EQ(LookupZantCompositeDiffSig(6, 12, 1), 9.5);
  EXPECT_EQ(LookupZantCompositeDiffSig(7, 12, 1), MISSING_DOUBLE);
  EXPECT_EQ(LookupZantCompositeDiffSig(6, 12, -1), MISSING_DOUBLE);
  EXPECT_DOUBLE_EQ(LookupZantSubtestPairSig(0, 20), 3.5);
  // [20][0] is a different cell from [0][20] and was never set.
  EXPECT_EQ(LookupZantSubtestPairSig(20, 0), MISSING_DOUBLE);
  EXPECT_EQ(LookupZantSubtestPairSig(0, 21), MISSING_DOUBLE);
}

TEST_F(ZantNormLookups, CompositeDifferencesAboveFortyReadForty) {
  // Entry d holds 100 - d, so each result shows which entry was read: 55 gives 60, the entry of
  // 40.
  for (int32_t d = 0; d <= 40; ++d) Norms().compositeDiffFreqs[2][d] = 100.0 - d;
  EXPECT_DOUBLE_EQ(LookupZantCompositeDiffFreq(2, 0), 100.0);
  EXPECT_DOUBLE_EQ(LookupZantCompositeDiffFreq(2, 40), 60.0);
  EXPECT_DOUBLE_EQ(LookupZantCompositeDiffFreq(2, 55), 60.0);
  EXPECT_EQ(LookupZantCompositeDiffFreq(2, -1), MISSING_DOUBLE);
  EXPECT_EQ(LookupZantCompositeDiffFreq(2, MISSING), MISSING_DOUBLE);
}

TEST_F(ZantNormLookups, SpansAndClampedSpanDifferences) {
  for (int32_t i = 0; i < 14; ++i) Norms().spanDiffFreqs[4][i] = i;  // difference i - 6
  Norms().spanFreqs[4][9][0] = 7.5;
  Norms().spanFreqs[4][9][1] = 0.25;
  EXPECT_DOUBLE_EQ(LookupZantSpanFreq(4, 0, 9), 7.5);
  EXPECT_DOUBLE_EQ(LookupZantSpanFreq(4, 1, 9), 0.25);
  EXPECT_DOUBLE_EQ(LookupZantSpanFreq(4, 5, 9), 0.25) << "any nonzero direction is backward";
  EXPECT_EQ(LookupZantSpanFreq(4, 0, 1), MISSING_DOUBLE) << "span 1 has no entry";
  EXPECT_EQ(LookupZantSpanFreq(4, 0, 10), MISSING_DOUBLE);
  // -6 reads index 0, 0 reads index 6 and 7 reads index 13; -9 and 12 clamp to the two ends.
  EXPECT_DOUBLE_EQ(LookupZantSpanDiffFreq(4, -6), 0.0);
  EXPECT_DOUBLE_EQ(LookupZantSpanDiffFreq(4, -9), 0.0);
  EXPECT_DOUBLE_EQ(LookupZantSpanDiffFreq(4, 0), 6.0);
  EXPECT_DOUBLE_EQ(LookupZantSpanDiffFreq(4, 7), 13.0);
  EXPECT_DOUBLE_EQ(LookupZantSpanDiffFreq(4, 12), 13.0);
  EXPECT_EQ(LookupZantSpanDiffFreq(4, MISSING), MISSING_DOUBLE);
  EXPECT_EQ(LookupZantSpanDiffFreq(13, 0), MISSING_DOUBLE);
}

TEST_F(ZantNormLookups, DigitSymbolBandsAtTheirBounds) {
  // Free Recall at AgeGroup 5: cut points for 1, 2, 5, 10, 25, 50 %.
  const int32_t cuts[] = {1, 2, 3, 3, 5, 7};
  // With the 5 % and 10 % cuts both at 3, raw 3 gives "5%", and raw 4 lies between the 10 % cut
  // and the 25 % cut of 5, giving "10-25%".
  for (int32_t c = 0; c < 6; ++c) Norms().digitSymbolCuts[kZantFreeRecall][c][5] = cuts[c];
  const struct {
    int32_t raw;
    const char* text;
  } cases[] = {{0, "1%"}, {1, "1%"}, {2, "2%"}, {3, "5%"}, {4, "10-25%"}, {5, "25%"},
               {6, "25-50%"}, {7, "50%"}, {8, ">50%"}, {9, ">50%"}, {10, ""}, {-1, ""}, {MISSING, ""}};
  // Raw 10 is refused by the raw-score check for Free Recall, so it gives the empty text rather
  // than ">50%".
  for (const auto& c : cases) EXPECT_EQ(GetZantFreeRecallBandText(5, c.raw), c.text) << c.raw;
  EXPECT_EQ(GetZantFreeRecallBandText(13, 3), "");
  EXPECT_EQ(GetZantFreeRecallBandText(MISSING, 3), "");

  // Strictly between two cut points.
  const int32_t wide[] = {10, 20, 30, 40, 50, 60};
  for (int32_t c = 0; c < 6; ++c) Norms().digitSymbolCuts[kZantDigitSymbolCopy][c][0] = wide[c];
  const struct {
    int32_t raw;
    const char* text;
  } between[] = {{15, "1-2%"}, {25, "2-5%"}, {35, "5-10%"}, {40, "10%"}, {45, "10-25%"}, {133, ">50%"}};
  for (const auto& c : between) EXPECT_EQ(GetZantDigitSymbolCopyBandText(0, c.raw), c.text) << c.raw;
  // Raw 134 is refused by the raw-score check for Digit Symbol Copy, while 133 still gives ">50%".
  EXPECT_EQ(GetZantDigitSymbolCopyBandText(0, 134), "");
  // Pairing has no cut points here: no band can be decided.
  EXPECT_EQ(GetZantPairingBandText(0, 5), "");
}

TEST_F(ZantNormLookups, BandNeedsOnlyTheCutPointsItReaches) {
  Norms().digitSymbolCuts[kZantPairing][0][2] = 4;  // only the 1 % cut point
  // Raw 3 falls under the 1 % cut of 4, so the band is decided without the MISSING 2 % cut.
  EXPECT_EQ(GetZantPairingBandText(2, 3), "1%");
  EXPECT_EQ(GetZantPairingBandText(2, 5), "") << "needs the 2 % cut point, which is MISSING";
}

TEST(ZantNormLookupsWithoutStore, EveryLookupIsMissing) {
  // Reset first, since another test may have left a store installed.
  GlobalState().zantNorms.reset();
  EXPECT_EQ(LookupZantScaledScore(kZantSlotAR, 0, 0), MISSING);
  EXPECT_EQ(LookupZantRefScore(kZantSlotAR, 0), MISSING);
  EXPECT_EQ(LookupZantCompositeScore(kZantVIQ, 50), MISSING);
  EXPECT_EQ(LookupZantCompositePercentile(kZantVIQ, 50), "");
  EXPECT_EQ(LookupZantCompositeInterval(kZantVIQ, 50, 0), "");
  EXPECT_EQ(LookupZantSubtestSem(0, 0), MISSING_DOUBLE);
  EXPECT_EQ(LookupZantCompositeSem(0, 0), MISSING_DOUBLE);
  EXPECT_EQ(LookupZantScatterFreq(0, 0), MISSING_DOUBLE);
  EXPECT_EQ(LookupZantMeanDiffSig(0, 1, 0), MISSING_DOUBLE);
  EXPECT_EQ(LookupZantMeanDiffFreqCut(0, 1, 0), MISSING_DOUBLE);
  EXPECT_EQ(LookupZantDigitSymbolCut(0, 0, 0), MISSING);
  EXPECT_EQ(GetZantPairingBandText(0, 5), "");
  EXPECT_EQ(GetZantFreeRecallBandText(0, 5), "");
  EXPECT_EQ(GetZantDigitSymbolCopyBandText(0, 5), "");
  EXPECT_EQ(LookupZantCompositeDiffSig(0, 0, 0), MISSING_DOUBLE);
  EXPECT_EQ(LookupZantCompositeDiffFreq(0, 0), MISSING_DOUBLE);
  EXPECT_EQ(LookupZantSubtestPairSig(0, 1), MISSING_DOUBLE);
  EXPECT_EQ(LookupZantSpanFreq(0, 0, 5), MISSING_DOUBLE);
  EXPECT_EQ(LookupZantSpanDiffFreq(0, 0), MISSING_DOUBLE);
}

}  // namespace
