#pragma once

#include <locale>

// Number punctuation with a decimal comma, for tests that set a locale that
// writes numbers that way as the machine's own.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};
