#pragma once

#include <QString>

// Where a field of a date text stands: first position (0-based) and length.
struct DateSpan {
  int start;
  int length;
};

// One date format of the program. The case's option stores the format's
// number; the table below is the only place that says what each number means.
struct DateFormat {
  int number;           // the stored option
  const char* name;     // as the options dialog offers it
  const char* pattern;  // the QDate pattern of a whole date
  const char* mask;     // the text of an empty date box
  DateSpan year, month, day;  // the field order, as the fields' positions
};

inline constexpr DateFormat kDateFormats[] = {
    {0, "mm/dd/yyyy", "MM/dd/yyyy", "__/__/____", {6, 4}, {0, 2}, {3, 2}},
    {1, "yyyy/mm/dd", "yyyy/MM/dd", "____/__/__", {0, 4}, {5, 2}, {8, 2}},
    {2, "dd/mm/yyyy", "dd/MM/yyyy", "__/__/____", {6, 4}, {3, 2}, {0, 2}},
};

// The format of a stored option. A number outside the table, which only a
// damaged row can hold, is the default mm/dd/yyyy: dates are then shown,
// typed, printed and exported in the one order the program starts with,
// never left out of a report or an export.
const DateFormat& DateFormatOf(int number);

// The empty text of a date box in a format.
inline QString DateMask(int number) { return QLatin1String(DateFormatOf(number).mask); }
