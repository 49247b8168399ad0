#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Norm cells may hold any 32-bit value, so sums and differences of scores are
// formed in 64 bits and brought back into range at the nearest bound, where an
// absurd value finds no table entry instead of wrapping into a plausible one.

inline constexpr int32_t SaturateToInt32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// a - b kept within +-INT32_MAX, so that its absolute value is a 32-bit value as well.
inline constexpr int32_t SaturatedDifference(int32_t a, int32_t b) {
  constexpr int64_t kLimit = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} - b, -kLimit, kLimit));
}
