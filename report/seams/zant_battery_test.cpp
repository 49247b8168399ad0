#include "zant_battery.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "zant/zant_slots.h"

namespace {

// The reports read the battery from their own table; the scoring library
// scores it from its own. A subtest moved to another scale or index in one
// and not the other would give reports that contradict the scores.
TEST(ZantBattery, AgreesWithTheScoringLibrary) {
  ASSERT_EQ(zant::kSubtests.size(), kZantSubtestSlots.size());
  for (const zant::Subtest& subtest : zant::kSubtests) {
    SCOPED_TRACE(subtest.name);
    ASSERT_TRUE(IsZantSubtestSlot(subtest.slot));
    EXPECT_EQ(GetZantScaleOfSlot(subtest.slot, true), subtest.scale == zant::Scale::Verbal ? kZantVIQ : kZantPIQ);
    EXPECT_EQ(GetZantScaleOfSlot(subtest.slot, false) == MISSING, subtest.supplementary);
    EXPECT_EQ(GetZantIndexOfSlot(subtest.slot), subtest.index == zant::kNoIndex ? MISSING : subtest.index);
  }
}

// Each IQ holds its scale's core subtests, each index its own; the Full Scale
// IQ and numbers that name no composite have no list.
TEST(ZantBattery, CompositeMembersFollowTheRows) {
  for (int composite = kZantVIQ; composite <= kZantPSI; ++composite) {
    SCOPED_TRACE(composite);
    const std::span<const int> members = zant::CompositeMembers(composite);
    if (composite == kZantFSIQ) {
      EXPECT_TRUE(members.empty());
      continue;
    }
    std::size_t expected = 0;
    for (int32_t slot : kZantSubtestSlots) {
      const bool counts =
          composite <= kZantPIQ ? GetZantScaleOfSlot(slot, false) == composite : GetZantIndexOfSlot(slot) == composite;
      if (!counts) continue;
      ++expected;
      EXPECT_NE(std::find(members.begin(), members.end(), slot), members.end()) << "slot " << slot;
    }
    EXPECT_EQ(members.size(), expected);
  }
  EXPECT_TRUE(zant::CompositeMembers(-1).empty());
  EXPECT_TRUE(zant::CompositeMembers(kZantCompositeCount).empty());
}

}  // namespace
