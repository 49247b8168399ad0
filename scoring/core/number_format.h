#pragma once

#include <cstdint>
#include <string>

// Number texts in the library's fixed forms, independent of the process locale.

// "%d"
std::string FormatInt(int64_t value);
// "%0.1f"
std::string FormatDecimal1(double value);
// "%0.2f"
std::string FormatDecimal2(double value);
// "%d", or the empty text when the value is MISSING.
std::string FormatIntOrEmpty(int32_t value);
// "%0.2f", or the empty text when the value is MISSING_DOUBLE.
std::string FormatDecimal2OrEmpty(double value);
