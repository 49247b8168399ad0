/*
 * Checks the date padding, the reordering for each format option, and the zero-padded output of
 * MonthDayYear.
 */
#include "report_dates.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportDates, PadDateStringPadsMonthAndDay) {
  const std::pair<const char*, const char*> cases[] = {
      {"3/7/1950", "03/07/1950"},   {"3/17/1950", "03/17/1950"}, {"10/7/1950", "10/07/1950"},
      {"12/25/2001", "12/25/2001"}, {"1/2/19500", "01/02/1950"},
  };
  // Covers one-digit and two-digit months and days, an already padded date, and a year that is too
  // long.
  for (const auto& [text, padded] : cases) EXPECT_EQ(PadDateString(QLatin1String(text)), QLatin1String(padded)) << text;
}

TEST(ReportDates, FormatDateByOptionReordersThePaddedDate) {
  // Format 3 is outside 0 to 2, so it gives an empty text.
  const std::pair<int, const char*> cases[] = {{0, "03/07/1950"}, {1, "1950/03/07"}, {2, "07/03/1950"}, {3, ""}};
  for (const auto& [format, shown] : cases) {
    EXPECT_EQ(FormatDateByOption(QStringLiteral("03/07/1950"), format), QLatin1String(shown)) << format;
  }
}

TEST(ReportDates, MonthDayYearAlwaysHasTwoDigitParts) {
  EXPECT_EQ(MonthDayYear(QDate(2024, 6, 2)), QStringLiteral("06/02/2024"));
}

}  // namespace
