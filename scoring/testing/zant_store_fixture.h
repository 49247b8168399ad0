#pragma once

// A small ZANT-III norm store, installed as the library's store, in which a
// subtest's scaled score is its raw score (1 to 19) at every age and a
// composite's score is 40 plus its sum. Tests fill in the other cells they need.

#include <gtest/gtest.h>

#include <algorithm>

#include "state/library_state.h"
#include "zant/norms/zant_norms.h"
#include "zant/zant_record.h"
#include "zant/zant_slots.h"

class ZantStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalState() = LibraryState{};
    GlobalState().zantNorms = CreateZantNorms();
    ASSERT_NE(GlobalState().zantNorms, nullptr);
    for (int32_t slot : kZantSubtestSlots) {
      auto& rows = Norms().subtestNorms[slot];
      rows.resize(GetZantMaxRawScore(slot) + 1);
      for (int32_t raw = 0; raw < static_cast<int32_t>(rows.size()); ++raw) {
        rows[raw].scaled.fill(std::clamp(raw, 1, 19));
        rows[raw].reference = std::clamp(raw, 1, 19);
      }
    }
    for (int32_t composite = 0; composite < kZantCompositeCount; ++composite) {
      auto& records = Norms().compositeNorms[composite];
      records.resize(GetZantCompositeMaxSum(composite) + 1);
      for (int32_t sum = 1; sum < static_cast<int32_t>(records.size()); ++sum) records[sum].score = 40 + sum;
    }
    // 40 years old: AgeGroup 5.
    GlobalState().caseRecord.dateOfBirth = DateParts{1, 1, 1960};
    ZantRecord().dateOfTest = DateParts{1, 1, 2000};
  }
  void TearDown() override { GlobalState() = LibraryState{}; }

  static ZantNorms& Norms() { return *GlobalState().zantNorms; }

  // Gives a subtest the scaled score `value` (its raw score here); Digit Span through its two parts.
  static void SetScaled(int32_t slot, int32_t value) {
    if (slot == kZantSlotDSP) {
      const int32_t forward = std::min(value, 16);
      ASSERT_EQ(SetZantRawScoreValue(kZantSlotSpanForward, forward), 1);
      ASSERT_EQ(SetZantRawScoreValue(kZantSlotSpanBackward, value - forward), 1);
    } else {
      ASSERT_EQ(SetZantRawScoreValue(slot, value), 1) << slot << " " << value;
    }
  }
  static void SetAll(int32_t value) {
    for (int32_t slot : kZantSubtestSlots) SetScaled(slot, value);
  }
};
