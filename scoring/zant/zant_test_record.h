#pragma once

#include <array>
#include <cstdint>

#include "core/dates.h"
#include "core/missing.h"

inline constexpr int32_t kZantSlotCount = 21;
inline constexpr int32_t kZantFlagCount = 5;
inline constexpr int32_t kZantOptionCount = 7;

// What the program pushes for the intelligence battery of the current case.
struct ZantTestRecord {
  // A valid placeholder until the first reset.
  DateParts dateOfTest{31, 12, 1960};
  std::array<int32_t, kZantSlotCount> rawScores = Filled(MISSING);
  // Left behind by the last VIQ, PIQ or FSIQ sum.
  std::array<int32_t, kZantFlagCount> flags{};
  std::array<int32_t, kZantOptionCount> options{};

 private:
  static constexpr std::array<int32_t, kZantSlotCount> Filled(int32_t value) {
    std::array<int32_t, kZantSlotCount> values{};
    values.fill(value);
    return values;
  }
};
