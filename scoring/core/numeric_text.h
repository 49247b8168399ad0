#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

// Reads a numeric text argument: the empty text (or a null pointer) gives MISSING;
// otherwise leading white space, an optional sign and the digits up to the first
// non-digit. A text without digits gives 0. A value beyond the 32-bit range
// saturates at the nearest bound, so it is refused by range checks instead of
// wrapping into a valid value.
int32_t ParseNumericText(const char* text);

// The integer a text begins with: an optional sign and the digits up to the first
// non-digit, saturating at the 32-bit bounds. No digits there: no value.
// Inline, since the norm readers call it for every number they read.
inline std::optional<int32_t> ParseLeadingInteger(std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) {
    negative = (*p == '-');
    ++p;
  }
  const char* const firstDigit = p;
  // Accumulate in 64 bits and stop growing once past the 32-bit range.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  int64_t magnitude = 0;
  for (; p < end && *p >= '0' && *p <= '9'; ++p) {
    if (magnitude <= kLimit) magnitude = magnitude * 10 + (*p - '0');
  }
  if (p == firstDigit) return std::nullopt;
  const int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}
