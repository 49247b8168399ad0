#include "case_date_text.h"

#include <gtest/gtest.h>

namespace {

// A format outside the table (a damaged option) prints as mm/dd/yyyy.
TEST(CaseDateText, ADayInThePatternOfEachFormat) {
  const QDate day(2024, 3, 7);
  const std::pair<int, const char*> cases[] = {
      {0, "03/07/2024"}, {1, "2024/03/07"}, {2, "07/03/2024"}, {3, "03/07/2024"}, {-1, "03/07/2024"}};
  for (const auto& [format, text] : cases) EXPECT_EQ(CaseDateText(day, format), QLatin1String(text)) << format;
  EXPECT_EQ(CaseDateText(QDate(2024, 6, 2), 0), QStringLiteral("06/02/2024"));
}

TEST(CaseDateText, TheLibrarysDateWithTwoDigitMonthAndDayInTheFormat) {
  const struct {
    const char* library;
    int format;
    const char* shown;
  } cases[] = {
      {"3/7/1950", 0, "03/07/1950"},   {"3/7/1950", 1, "1950/03/07"},   {"3/7/1950", 2, "07/03/1950"},
      {"3/17/1950", 0, "03/17/1950"},  {"10/7/1950", 0, "10/07/1950"},  {"12/25/2001", 0, "12/25/2001"},
      {"03/07/1950", 2, "07/03/1950"}, {"3/7/1950", 3, "03/07/1950"},
      // No date: the text as it stands, never a date made up from a part of it.
      {"", 1, ""},                     {"1/2/19500", 0, "1/2/19500"},   {"13/40/1950", 2, "13/40/1950"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CaseDateText(QLatin1String(c.library), c.format), QLatin1String(c.shown)) << c.library << " " << c.format;
  }
}

}  // namespace
