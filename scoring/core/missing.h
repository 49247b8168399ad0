#pragma once

#include <cstdint>

// The value that stands for an absent or uncomputable number throughout the library.
inline constexpr int32_t MISSING = -999;
inline constexpr double MISSING_DOUBLE = -999.0;

inline constexpr bool IsMissing(int32_t value) { return value == MISSING; }
inline constexpr bool IsMissing(double value) { return value == MISSING_DOUBLE; }
