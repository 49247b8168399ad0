#pragma once

#include <cstdint>

// Reads a numeric text argument: the empty text (or a null pointer) gives MISSING;
// otherwise leading white space, an optional sign and the digits up to the first
// non-digit. A text without digits gives 0. A value beyond the 32-bit range
// saturates at the nearest bound, so it is refused by range checks instead of
// wrapping into a valid value.
int32_t ParseNumericText(const char* text);
