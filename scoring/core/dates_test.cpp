/*
 * Checks date validity, month lengths, age computation with its borrowing, and date formatting.
 * The parameterized suites use PrintTo so that a failing case is named by its dates.
 */
#include "dates.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct ValidityCase {
  int32_t year, month, day;
  bool valid;
};

// GoogleTest calls this PrintTo to show the parameter of a failing case.
void PrintTo(const ValidityCase& c, std::ostream* os) { *os << c.year << "-" << c.month << "-" << c.day; }

class DateValidity : public testing::TestWithParam<ValidityCase> {};

// The cases cover the 1800 lower bound, the century leap rules, 30-day months, months 0 and 13,
// days 0 and 32, and each part MISSING.
TEST_P(DateValidity, FollowsTheCalendarFrom1800) {
  const ValidityCase& c = GetParam();
  EXPECT_EQ(IsValidDate(c.year, c.month, c.day), c.valid) << c.year << "-" << c.month << "-" << c.day;
}

INSTANTIATE_TEST_SUITE_P(Calendar, DateValidity,
                         testing::Values(ValidityCase{1800, 1, 1, true}, ValidityCase{1799, 12, 31, false},
                                         ValidityCase{1900, 2, 29, false}, ValidityCase{2000, 2, 29, true},
                                         ValidityCase{1996, 2, 29, true}, ValidityCase{1997, 2, 29, false},
                                         ValidityCase{1997, 2, 28, true}, ValidityCase{1997, 4, 31, false},
                                         ValidityCase{1997, 4, 30, true}, ValidityCase{1997, 12, 31, true},
                                         ValidityCase{1997, 0, 10, false}, ValidityCase{1997, 13, 10, false},
                                         ValidityCase{1997, 5, 0, false}, ValidityCase{1997, 5, 32, false},
                                         ValidityCase{MISSING, 5, 1, false}, ValidityCase{1997, MISSING, 1, false},
                                         ValidityCase{1997, 5, MISSING, false}));

// Months outside 1 to 12, MISSING among them, fall to the 31-day default.
TEST(DaysInMonth, OutOfRangeMonthsCountAsLongMonths) {
  EXPECT_EQ(DaysInMonth(0, 2000), 31);
  EXPECT_EQ(DaysInMonth(13, 2000), 31);
  EXPECT_EQ(DaysInMonth(MISSING, 2000), 31);
  EXPECT_EQ(DaysInMonth(2, 2100), 28);
  EXPECT_EQ(DaysInMonth(2, 2400), 29);
}

struct AgeCase {
  DateParts birth;  // day, month, year
  DateParts test;
  AgeParts age;     // years, months, days
};

void PrintTo(const AgeCase& c, std::ostream* os) {
  *os << c.birth.day << "." << c.birth.month << "." << c.birth.year << " to " << c.test.day << "."
      << c.test.month << "." << c.test.year;
}

class AgeComputation : public testing::TestWithParam<AgeCase> {};

// Each part is compared on its own, so a failure shows which part differs.
TEST_P(AgeComputation, BorrowsFromTheMonthBeforeTheTestMonth) {
  const AgeCase& c = GetParam();
  const AgeParts age = ComputeAge(c.birth, c.test);
  EXPECT_EQ(age.years, c.age.years);
  EXPECT_EQ(age.months, c.age.months);
  EXPECT_EQ(age.days, c.age.days);
}

// In the leap case, 10 Jan 1980 to 5 Mar 2000 borrows the 29 days of February: 29 - 10 + 5 = 24
// days, then month 2 - 1 = 1 month and 20 years. In the 29 Feb 1980 to 28 Feb 1997 case, January
// is borrowed: 31 - 29 + 28 = 30 days, then 1 - 2 + 12 = 11 months and 16 years.
INSTANTIATE_TEST_SUITE_P(
    Borrowing, AgeComputation,
    testing::Values(
        // Borrowed February (28 days) is not longer than the birth day: days are the test day.
        AgeCase{{31, 1, 1997}, {1, 3, 1997}, {0, 1, 1}},
        AgeCase{{15, 1, 1997}, {1, 3, 1997}, {0, 1, 14}},
        AgeCase{{10, 5, 1980}, {10, 5, 2000}, {20, 0, 0}},
        // A January test borrows December and steps into the year before.
        AgeCase{{20, 12, 1979}, {5, 1, 2000}, {20, 0, 16}},
        AgeCase{{29, 2, 1980}, {28, 2, 1997}, {16, 11, 30}},
        // Borrowed leap February of 2000 has 29 days.
        AgeCase{{10, 1, 1980}, {5, 3, 2000}, {20, 1, 24}},
        // Test before birth: years missing, months and days still computed.
        AgeCase{{10, 6, 2000}, {5, 3, 2000}, {MISSING, 8, 24}},
        AgeCase{{10, 6, 2000}, {10, 6, 2000}, {0, 0, 0}},
        // Any invalid date leaves everything missing.
        AgeCase{{31, 2, 1980}, {1, 1, 2000}, {MISSING, MISSING, MISSING}},
        AgeCase{{1, 1, 1980}, {1, 1, 1799}, {MISSING, MISSING, MISSING}},
        AgeCase{{1, 1, MISSING}, {1, 1, 2000}, {MISSING, MISSING, MISSING}}));

// FormatDateParts does not check the date, so a MISSING day is printed as its marker value.
TEST(FormatDateParts, PrintsMissingPartsAsTheMarker) {
  EXPECT_EQ(FormatDateParts({14, 9, 1939}), "9/14/1939");
  EXPECT_EQ(FormatDateParts({MISSING, 9, 1939}), "9/-999/1939");
}

}  // namespace
