/*
 * Tests the composite-difference and subtest-minus-mean comparisons against norm cells written by
 * hand into the store fixture. Each case sets scaled scores, norm cells and option 3, 5 or 6, then
 * checks the texts at and around the critical values and cut points, including the boundary where
 * a difference equal to a critical value reaches a level but is no strength or weakness.
 */
#include "zant/zant_comparisons.h"

#include <gtest/gtest.h>

#include "testing/zant_store_fixture.h"

namespace {

using ZantComparisons = ZantStoreTest;

constexpr int32_t kAgeGroup = 5;  // of the fixture's case
constexpr int32_t kVciPoi = 1;    // ZantCompositePair

TEST_F(ZantComparisons, CompositeLevelsAtExactlyTheCriticalValues) {
  Norms().compositeDiffSigs[kVciPoi][kAgeGroup][0] = 6.0;  // .05
  Norms().compositeDiffSigs[kVciPoi][kAgeGroup][1] = 4.0;  // .15
  // The three VCI subtests stay fixed, so only the POI members change the difference from case to
  // case.
  for (int32_t slot : {kZantSlotVO, kZantSlotSI, kZantSlotINF}) SetScaled(slot, 10);  // VCI 70
  const struct {
    int32_t poiMembers[3];  // POI = 40 + their sum
    int32_t option5;
    const char* text;
  } cases[] = {
      {{8, 8, 8}, 0, ".05*"},  {{8, 8, 8}, 1, ".05"},    // 70 - 64 = 6: equal to c05
      {{8, 9, 9}, 0, ".15"},   {{8, 9, 9}, 1, ".15*"},   // 70 - 66 = 4: equal to c15
      {{9, 9, 9}, 0, "ns"},    {{9, 9, 9}, 1, "ns"},     // 3
      {{12, 12, 12}, 0, ".05*"},                        // -6: the absolute value counts
  };
  for (const auto& c : cases) {
    SetScaled(kZantSlotPC, c.poiMembers[0]);
    SetScaled(kZantSlotBD, c.poiMembers[1]);
    SetScaled(kZantSlotMR, c.poiMembers[2]);
    // Option 5 at 0 marks .05 and at 1 marks .15, so each difference is checked under both
    // markings.
    SetZantOptionSetting(kZantOptionCompositeDiffLevel, c.option5);
    EXPECT_EQ(GetZantCompositeDiffSignificanceLevelText(kZantVCI, kZantPOI), c.text)
        << GetZantCompositeDifferenceValue(kZantVCI, kZantPOI) << " option " << c.option5;
  }
  // With the .05 critical value missing the level text is empty, even though the difference is
  // present.
  Norms().compositeDiffSigs[kVciPoi][kAgeGroup][0] = MISSING_DOUBLE;
  EXPECT_EQ(GetZantCompositeDiffSignificanceLevelText(kZantVCI, kZantPOI), "");
}

TEST_F(ZantComparisons, CompositeFrequencyReadsFortyForLargerDifferences) {
  for (int32_t slot : {kZantSlotVO, kZantSlotSI, kZantSlotINF, kZantSlotPC, kZantSlotBD, kZantSlotMR}) {
    SetScaled(slot, 10);
  }
  // Row 30 is the sum of three subtests at 10, so VCI reads 150 and POI 95 from these cells.
  Norms().compositeNorms[kZantVCI][30].score = 150;
  Norms().compositeNorms[kZantPOI][30].score = 95;
  Norms().compositeDiffFreqs[kVciPoi][40] = 0.25;
  Norms().compositeDiffFreqs[kVciPoi][39] = 0.5;
  // POI minus VCI is 95 - 150 = -55; its absolute value 55 lies past row 40, and the expected
  // "0.2%" is that row's 0.25.
  EXPECT_EQ(GetZantCompositeDifferenceValue(kZantPOI, kZantVCI), -55);
  EXPECT_EQ(GetZantCompositeDiffFrequencyText(kZantPOI, kZantVCI), "0.2%");
  // A POI of 111 gives 150 - 111 = 39, which reads its own row, 0.5.
  Norms().compositeNorms[kZantPOI][30].score = 111;
  EXPECT_EQ(GetZantCompositeDiffFrequencyText(kZantVCI, kZantPOI), "0.5%");
}

// All 14 subtests at 10 but VO 17 and PC 3: the overall mean is exactly 10.
class ZantMeanComparisons : public ZantStoreTest {
 protected:
  void SetUp() override {
    ZantStoreTest::SetUp();
    SetAll(10);
    SetScaled(kZantSlotVO, 17);
    SetScaled(kZantSlotPC, 3);
    SetZantOptionSetting(kZantOptionScaleMeans, 0);
    // With every subtest present and option 3 zero the overall column 7 is chosen, and (12 × 10 +
    // 17 + 3) / 14 = 10.
    ASSERT_EQ(GetZantMeanTableOfSlot(kZantSlotVO), 7);
    ASSERT_DOUBLE_EQ(GetZantMeanValue(kZantSlotVO), 10.0);
  }
  // Cells 0 and 1 are the .05 and .15 critical values, cells 2 to 6 the five cut points, rarest
  // first.
  static void SetCells(int32_t slot, std::array<double, 7> cells) {
    for (int32_t i = 0; i < 7; ++i) Norms().meanDiffs[7][slot][i] = cells[i];
  }
};

TEST_F(ZantMeanComparisons, StrengthNeedsMoreThanTheCriticalValue) {
  // c05 7, c15 5; cut points 9, 8, 7, 6, 5.
  SetCells(kZantSlotVO, {7.0, 5.0, 9.0, 8.0, 7.0, 6.0, 5.0});
  SetZantOptionSetting(kZantOptionMeanDiffLevel, 0);
  EXPECT_DOUBLE_EQ(GetZantDiffMeanValue(kZantSlotVO), 7.0);
  EXPECT_EQ(GetZantSigDiffLevelText(kZantSlotVO), ".05*") << "equal to c05 reaches the level";
  // 7 equals c05, so it is not strictly beyond it.
  EXPECT_EQ(GetZantStrengthWeaknessText(kZantSlotVO), "") << "but is no strength";
  EXPECT_EQ(GetZantFreqText(kZantSlotVO), "5%");
  SetZantOptionSetting(kZantOptionMeanDiffLevel, 1);
  // Option 6 at 1 picks c15, 5, which 7 exceeds, so "S" follows while ".05" loses its mark.
  EXPECT_DOUBLE_EQ(GetZantSigDiffValue(kZantSlotVO), 5.0);
  EXPECT_EQ(GetZantSigDiffLevelText(kZantSlotVO), ".05");
  EXPECT_EQ(GetZantStrengthWeaknessText(kZantSlotVO), "S");

  // PC: -7 against the same values.
  SetCells(kZantSlotPC, {7.5, 6.99, 9.0, 8.0, 7.0, 6.0, 5.0});
  // PC's -7 exceeds c15 6.99 under option 1 but not c05 7.5, hence "W" and ".15*".
  EXPECT_EQ(GetZantStrengthWeaknessText(kZantSlotPC), "W");
  EXPECT_EQ(GetZantSigDiffLevelText(kZantSlotPC), ".15*");
  EXPECT_EQ(GetZantFreqText(kZantSlotPC), "5%") << "the absolute difference";
  SetZantOptionSetting(kZantOptionMeanDiffLevel, 0);
  EXPECT_EQ(GetZantStrengthWeaknessText(kZantSlotPC), "");
  SetZantOptionSetting(kZantOptionMeanDiffLevel, 2);
  // Option 6 at 2 selects no critical value, so no strength or weakness is reported.
  EXPECT_EQ(GetZantSigDiffValue(kZantSlotPC), MISSING_DOUBLE);
  EXPECT_EQ(GetZantStrengthWeaknessText(kZantSlotPC), "");
  EXPECT_EQ(GetZantSigDiffLevelText(kZantSlotPC), ".15") << "no mark for another option value";
}

TEST_F(ZantMeanComparisons, BandNeedsTheCutPointsItReaches) {
  // VO's difference is 7.
  const struct {
    std::array<double, 5> cuts;
    const char* text;
  } cases[] = {
      {{6.0, 5.0, 4.0, 3.0, 2.0}, "1%"},
      {{7.0, MISSING_DOUBLE, MISSING_DOUBLE, MISSING_DOUBLE, MISSING_DOUBLE}, "1%"},
      {{9.0, 6.5, MISSING_DOUBLE, 3.0, 2.0}, "1-2%"},
      {{9.0, 8.0, MISSING_DOUBLE, 3.0, 2.0}, ""},
      {{20.0, 19.0, 18.0, 17.0, 16.0}, ">25%"},
      {{20.0, 19.0, 18.0, 17.0, 7.0}, "25%"},
      {{MISSING_DOUBLE, MISSING_DOUBLE, MISSING_DOUBLE, MISSING_DOUBLE, MISSING_DOUBLE}, ""},
  };
  // A difference reaching the first cut point reads "1%", reaching only the second "1-2%", only
  // the last "25%", none ">25%", and a missing cut point met before any reached one gives an empty
  // text.
  for (const auto& c : cases) {
    SetCells(kZantSlotVO, {7.0, 5.0, c.cuts[0], c.cuts[1], c.cuts[2], c.cuts[3], c.cuts[4]});
    EXPECT_EQ(GetZantFreqText(kZantSlotVO), c.text) << c.cuts[0] << " " << c.cuts[1] << " " << c.cuts[2];
  }
}

}  // namespace
