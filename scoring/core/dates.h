#pragma once

#include <cstdint>
#include <string>

#include "missing.h"

// A calendar date; each part may be MISSING.
struct DateParts {
  int32_t day = MISSING;
  int32_t month = MISSING;  // 1 to 12
  int32_t year = MISSING;   // in full, such as 1939
};

// An age in years, months and days; each part may be MISSING.
struct AgeParts {
  int32_t years = MISSING;
  int32_t months = MISSING;
  int32_t days = MISSING;
};

// Days of a month; 31 for month numbers outside 4, 6, 9, 11 and 2.
int32_t DaysInMonth(int32_t month, int32_t year);

// True for a complete date from the year 1800 on.
bool IsValidDate(int32_t year, int32_t month, int32_t day);
bool IsValidDate(const DateParts& date);

// The age at `test` of someone born on `birth`, borrowing the days of the month
// before the test month. A test before the birth leaves the years MISSING.
AgeParts ComputeAge(const DateParts& birth, const DateParts& test);

// "month/day/year" with each part printed as stored, MISSING as -999.
std::string FormatDateParts(const DateParts& date);
