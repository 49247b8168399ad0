/*
 * Table-driven tests: each row pairs an input with its expected text, and the streamed input names
 * any failing row.
 */
#include "scorefiles/export_texts.h"

#include <gtest/gtest.h>

#include "qt_test_app.h"

namespace {

TEST(AgeTextToDigits, YearsMonthsAndDaysRunTogether) {
  // "1 year, 1 day" shows that a missing month writes "00" between the other parts.
  const std::pair<const char*, const char*> cases[] = {
      {"45 years, 3 months, 2 days", "0450302"},
      {"", "0000000"},
      {"80 years", "0800000"},
      {"16 years, 1 month", "0160100"},
      {"20 years, 11 months, 30 days", "0201130"},
      {"1 year, 1 day", "0010001"},
  };
  for (const auto& [text, digits] : cases) EXPECT_EQ(AgeTextToDigits(QLatin1String(text)), QLatin1String(digits)) << text;
}

TEST(QuotedField, OnlyFieldsWithACommaAQuoteOrALineBreakAreQuoted) {
  // A lone space is left unquoted: only a comma, a quote, a CR or an LF leads to quoting.
  const std::pair<const char*, const char*> cases[] = {
      {"Okafor", "Okafor"},
      {"", ""},
      {" ", " "},
      {"Lee, Jr", "\"Lee, Jr\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"a\nb", "\"a\nb\""},
  };
  for (const auto& [field, written] : cases) EXPECT_EQ(QuotedField(field), QByteArray(written)) << field;
}

}  // namespace
