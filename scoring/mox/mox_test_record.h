#pragma once

#include <array>
#include <cstdint>

#include "core/dates.h"
#include "core/missing.h"

inline constexpr int32_t kMoxDetailCount = 53;
inline constexpr int32_t kMoxOptionCount = 5;

// What the program pushes for the memory battery of the current case.
struct MoxTestRecord {
  // A valid placeholder until the first reset.
  DateParts dateOfTest{1, 1, 1972};
  std::array<int32_t, kMoxDetailCount> detailScores = Filled(MISSING);
  std::array<int32_t, kMoxOptionCount> options{15, 0, 0, 0, 2};

 private:
  static constexpr std::array<int32_t, kMoxDetailCount> Filled(int32_t value) {
    std::array<int32_t, kMoxDetailCount> values{};
    values.fill(value);
    return values;
  }
};
