/*
 * Checks the slot and composite tables against the rules the scoring relies on: raw-score limits,
 * scale and index membership, the link between having a scale or index and being a subtest, the
 * composite maxima and the sizes of the mean-table groups.
 */
#include "zant/zant_slots.h"

#include <gtest/gtest.h>

#include "zant/zant_mean_tables.h"

namespace {

TEST(ZantSlots, RawScoreRange) {
  const struct {
    int32_t slot, value, valid;
  } cases[] = {{1, 0, 1},  {1, 66, 1},       {1, 67, 0},      {1, -1, 0},  {1, MISSING, 1}, {2, 133, 1},
               {19, 8, 1}, {19, 9, 0},       {18, 9, 1},      {20, 30, 1}, {20, 31, 0},     {21, 0, 0},
               {-1, 0, 0}, {MISSING, 0, 0},  {4, 9, 1},       {4, 10, 0}};
  // Limits are inclusive (VO accepts 66 but not 67), MISSING passes for a valid slot, and slot 21,
  // -1 or MISSING as the slot fails whatever the value.
  for (const auto& c : cases) EXPECT_EQ(IsZantRawScoreValid(c.slot, c.value), c.valid) << c.slot << " " << c.value;
  EXPECT_EQ(GetZantMaxRawScore(21), 0);
  EXPECT_EQ(GetZantMaxRawScore(kZantSlotOA), 52);
}

TEST(ZantSlots, ScalesAndIndexes) {
  EXPECT_EQ(GetZantScaleOfSlot(kZantSlotDSP, false), kZantVIQ);
  EXPECT_EQ(GetZantScaleOfSlot(kZantSlotPA, false), kZantPIQ);
  // LN belongs to VIQ only when supplementary subtests count.
  EXPECT_EQ(GetZantScaleOfSlot(kZantSlotLN, false), MISSING);
  EXPECT_EQ(GetZantScaleOfSlot(kZantSlotLN, true), kZantVIQ);
  EXPECT_EQ(GetZantScaleOfSlot(kZantSlotSS, true), kZantPIQ);
  EXPECT_EQ(GetZantScaleOfSlot(kZantSlotSpanForward, true), MISSING);
  EXPECT_EQ(GetZantScaleOfSlot(21, true), MISSING);
  EXPECT_EQ(GetZantIndexOfSlot(kZantSlotDSP), kZantWMI);
  EXPECT_EQ(GetZantIndexOfSlot(kZantSlotSS), kZantPSI);
  EXPECT_EQ(GetZantIndexOfSlot(kZantSlotCO), MISSING);
  EXPECT_EQ(GetZantIndexOfSlot(-1), MISSING);
}

TEST(ZantSlots, SubtestsAreTheSlotsWithAScaleOrAnIndex) {
  for (int32_t slot = 0; slot < kZantSlotCount; ++slot) {
    // A slot is a subtest exactly when it has a scale (supplementary included) or an index, and
    // only those rows carry an abbreviation; a changed table row must keep all three in step.
    const bool hasScaleOrIndex = !IsMissing(GetZantScaleOfSlot(slot, true)) || !IsMissing(GetZantIndexOfSlot(slot));
    EXPECT_EQ(IsZantSubtestSlot(slot), hasScaleOrIndex) << slot;
    EXPECT_EQ(kZantSlots[slot].abbreviation.empty(), !hasScaleOrIndex) << slot;
  }
}

TEST(ZantSlots, CompositeMaximaAreNineteenPerMember) {
  // Each member adds at most 19; FSIQ is VIQ plus PIQ.
  EXPECT_EQ(GetZantCompositeMaxSum(kZantVIQ), 6 * 19);
  EXPECT_EQ(GetZantCompositeMaxSum(kZantPIQ), 5 * 19);
  EXPECT_EQ(GetZantCompositeMaxSum(kZantFSIQ), GetZantCompositeMaxSum(kZantVIQ) + GetZantCompositeMaxSum(kZantPIQ));
  EXPECT_EQ(GetZantCompositeMaxSum(kZantPSI), 38);
  EXPECT_EQ(GetZantCompositeMaxSum(7), MISSING);
  EXPECT_EQ(GetZantCompositeMaxSum(-1), MISSING);
}

TEST(ZantMeanTables, GroupsHoldSubtestsOnly) {
  // Member counts of the nine mean-table groups, each of which may hold subtest slots only.
  const int expectedSizes[kZantMeanTableCount] = {6, 5, 7, 7, 11, 11, 13, 14, 6};
  for (int32_t table = 0; table < kZantMeanTableCount; ++table) {
    int size = 0;
    for (int32_t slot = 0; slot < kZantSlotCount; ++slot) {
      if (!IsInZantMeanTableGroup(table, slot)) continue;
      ++size;
      EXPECT_TRUE(IsZantSubtestSlot(slot)) << table << " " << slot;
    }
    EXPECT_EQ(size, expectedSizes[table]) << table;
  }
  // Table 9 and slot 21 lie one past the ends and must not be reported as members.
  EXPECT_FALSE(IsInZantMeanTableGroup(9, 1));
  EXPECT_FALSE(IsInZantMeanTableGroup(0, 21));
}

}  // namespace
