/*
 * Checks ParseNumericText against a table of texts. Empty and null texts give MISSING, anything
 * after the digits is ignored, texts without digits give 0, and values past the 32-bit range stick
 * at its bounds instead of wrapping.
 */
#include "numeric_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "missing.h"

namespace {

TEST(NumericText, LeadingIntegerRule) {
  const struct {
    const char* text;
    int32_t value;
  } cases[] = {
      {"", MISSING},
      {"12", 12},
      {"  -12abc", -12},
      {" 12abc", 12},
      {"\t+7", 7},
      {"abc", 0},
      {"-", 0},
      {"  ", 0},
      {"5_", 5},
      {"007", 7},
      {"-999", MISSING},  // the marker itself can be typed and then reads as missing
      {"2147483647", std::numeric_limits<int32_t>::max()},
      {"2147483648", std::numeric_limits<int32_t>::max()},
      {"12345678901234567890", std::numeric_limits<int32_t>::max()},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"-98765432109876543210", std::numeric_limits<int32_t>::min()},
      // 2^32 + 5 would wrap to 5 in 32-bit arithmetic.
      {"4294967301", std::numeric_limits<int32_t>::max()},
  };
  // The streamed text names the failing case, quoted so that leading blanks show.
  for (const auto& c : cases) EXPECT_EQ(ParseNumericText(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumericText, NullIsEmpty) { EXPECT_EQ(ParseNumericText(nullptr), MISSING); }

}  // namespace
