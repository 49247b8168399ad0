#include "dates.h"

#include "number_format.h"

// Only the month numbers listed below get 30 days or February's length; any other number, in range
// or not, gets 31.
int32_t DaysInMonth(int32_t month, int32_t year) {
  switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2: {
      // This is the Gregorian rule: 1996 and 2000 are leap years, 1900 and 2100 are not.
      const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
      return leap ? 29 : 28;
    }
    default:
      return 31;
  }
}

bool IsValidDate(int32_t year, int32_t month, int32_t day) {
  if (IsMissing(year) || IsMissing(month) || IsMissing(day)) return false;
  if (year < 1800 || month < 1 || month > 12) return false;
  return day >= 1 && day <= DaysInMonth(month, year);
}

bool IsValidDate(const DateParts& date) { return IsValidDate(date.year, date.month, date.day); }

AgeParts ComputeAge(const DateParts& birth, const DateParts& test) {
  AgeParts age;
  if (!IsValidDate(birth) || !IsValidDate(test)) return age;

  int32_t testMonth = test.month;
  int32_t testYear = test.year;
  // The month before a January test is December, which always has 31 days.
  const int32_t previousMonthDays =
      test.month == 1 ? DaysInMonth(12, testYear) : DaysInMonth(test.month - 1, testYear);

  if (test.day >= birth.day) {
    age.days = test.day - birth.day;
  } else {
    // When the birth day is below the length of the borrowed month, the days are that month's days
    // left after the birth day plus the test day. Otherwise they are the test day alone. For a
    // birth on 15 Jan and a test on 1 Mar 1997: February has 28 days, 28 - 15 + 1 = 14 days, and
    // the test month steps back to 2.
    age.days = birth.day < previousMonthDays ? previousMonthDays - birth.day + test.day : test.day;
    if (testMonth == 1) {
      testMonth = 12;
      --testYear;
    } else {
      --testMonth;
    }
  }

  if (testMonth >= birth.month) {
    age.months = testMonth - birth.month;
  } else {
    // When the test month is before the birth month, a year is borrowed and 12 months are added to
    // the difference.
    age.months = testMonth - birth.month + 12;
    --testYear;
  }

  // A test before the birth leaves years MISSING, though months and days are already set.
  if (testYear >= birth.year) age.years = testYear - birth.year;
  return age;
}

std::string FormatDateParts(const DateParts& date) {
  return FormatInt(date.month) + "/" + FormatInt(date.day) + "/" + FormatInt(date.year);
}
