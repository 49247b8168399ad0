/*
 * Exercises composite sums and their table lookups through the fixture, which sets scaled scores
 * and norm cells directly. The tests cover the prorating arithmetic, a sum with no norm record,
 * the interval column chosen by option 4, int32 clamping of extreme cells, and the need for an
 * AgeGroup.
 */
#include "zant/zant_scores.h"

#include <gtest/gtest.h>

#include <limits>

#include "testing/zant_store_fixture.h"

namespace {

using ZantScores = ZantStoreTest;

TEST_F(ZantScores, ProratingRoundsHalvesUp) {
  // PIQ: four members summing to 42, one missing: 42 x 1.25 + 0.5 = 53.0.
  for (auto [slot, value] : {std::pair{kZantSlotPC, 10}, {kZantSlotDSY, 11}, {kZantSlotBD, 12}, {kZantSlotMR, 9}}) {
    SetScaled(slot, value);
  }
  EXPECT_EQ(GetZantCompositeSumScaledScoresValue(kZantPIQ), 53);
  EXPECT_EQ(GetZantFlagValue(kZantFlagPIQProrated), 1);
  // The fixture's composite table is expected to map a PIQ sum s to 40 + s.
  EXPECT_EQ(GetZantCompositeIQIndexValue(kZantPIQ), 40 + 53);
  // VIQ: five summing to 46, one missing: 46 x 1.2 + 0.5 = 55.7, cut to 55.
  for (auto [slot, value] : {std::pair{kZantSlotVO, 10}, {kZantSlotSI, 9}, {kZantSlotAR, 8}, {kZantSlotINF, 9},
                             {kZantSlotCO, 10}}) {
    SetScaled(slot, value);
  }
  EXPECT_EQ(GetZantCompositeSumScaledScoresValue(kZantVIQ), 55);
  EXPECT_EQ(GetZantFlagValue(kZantFlagVIQProrated), 1);
}

TEST_F(ZantScores, ASumWithoutATableRecordHasNoScore) {
  SetScaled(kZantSlotDSY, 10);
  SetScaled(kZantSlotSS, 12);
  // The sum is 22 (DSY 10 + SS 12), and its record is emptied so that the sum has no score,
  // percentile or interval.
  Norms().compositeNorms[kZantPSI][22] = ZantCompositeNormRecord{};
  EXPECT_EQ(GetZantCompositeSumScaledScoresValue(kZantPSI), 22);
  EXPECT_EQ(GetZantCompositeIQIndexValue(kZantPSI), MISSING);
  EXPECT_EQ(GetZantCompositeIntervalText(kZantPSI), "");
  EXPECT_EQ(GetZantCompositePercentileText(kZantPSI), "");
}

TEST_F(ZantScores, IntervalColumnByOptionFour) {
  SetScaled(kZantSlotDSY, 10);
  SetScaled(kZantSlotSS, 12);
  Norms().compositeNorms[kZantPSI][22] = {108, "70", "101-115", "99-117"};
  const struct {
    int32_t option;
    const char* interval;
  } cases[] = {{0, "99-117"}, {1, "101-115"}, {2, ""}, {-1, ""}};
  for (const auto& c : cases) {
    SetZantOptionSetting(kZantOptionIntervalLevel, c.option);
    EXPECT_EQ(GetZantCompositeIntervalText(kZantPSI), c.interval) << c.option;
  }
  EXPECT_EQ(GetZantCompositePercentileText(kZantPSI), "70");
}

TEST_F(ZantScores, HugeNormCellsDoNotOverflowTheSums) {
  // Norm files may hold any 32-bit value; a sum of such cells must not wrap into a valid sum.
  constexpr int32_t kHuge = std::numeric_limits<int32_t>::max();
  // Row 5 is the raw score that SetAll(5) gives every subtest, so every scaled score becomes the
  // extreme value.
  for (int32_t slot : kZantSubtestSlots) Norms().subtestNorms[slot][5].scaled.fill(kHuge);
  SetAll(5);
  EXPECT_EQ(GetZantCompositeSumScaledScoresValue(kZantVCI), kHuge);
  EXPECT_EQ(GetZantCompositeIQIndexValue(kZantVCI), MISSING);
  // Each half clamps to INT32_MAX, and so does their 64-bit total.
  EXPECT_EQ(GetZantCompositeSumScaledScoresValue(kZantFSIQ), kHuge);
  // Removing CO leaves one VIQ gap, so the huge sum goes through the ×1.2 prorating path.
  ASSERT_EQ(SetZantRawScoreValue(kZantSlotCO, MISSING), 1);
  EXPECT_EQ(GetZantCompositeSumScaledScoresValue(kZantVIQ), kHuge) << "prorated, then kept in range";

  constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
  for (int32_t slot : kZantSubtestSlots) Norms().subtestNorms[slot][5].scaled.fill(kLowest);
  EXPECT_EQ(GetZantCompositeSumScaledScoresValue(kZantVCI), kLowest);
  EXPECT_EQ(GetZantCompositeIQIndexValue(kZantVCI), MISSING);
}

TEST_F(ZantScores, ScaledScoresNeedAnAgeGroup) {
  SetScaled(kZantSlotVO, 12);
  EXPECT_EQ(GetZantScaledScoreValue(kZantSlotVO), 12);
  // This test date is expected to leave no AgeGroup: the scaled score and the SEM become missing,
  // while the reference-group text still reads 12.
  ZantRecord().dateOfTest = DateParts{1, 1, 1970};  // 10 years old
  EXPECT_EQ(GetZantScaledScoreValue(kZantSlotVO), MISSING);
  EXPECT_EQ(GetZantRefGroupText(kZantSlotVO), "12") << "the reference group needs no age";
  EXPECT_EQ(GetZantSubtestSemAtAge(kZantSlotVO), MISSING_DOUBLE);
}

}  // namespace
