#pragma once

#include <cstdint>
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
std::optional<int32_t> ParseLeadingInteger(std::string_view text);
