#pragma once

#include <QString>

enum class DateFieldOrder;

// The names of the date formats, as the options dialog offers them.
inline constexpr const char* kDateFormatNames[3] = {"mm/dd/yyyy", "yyyy/mm/dd", "dd/mm/yyyy"};

// The date format in force (0 mm/dd/yyyy, 1 yyyy/mm/dd, 2 dd/mm/yyyy); a
// stored value outside these counts as 0.
int DateFormatInForce();

// The empty text of a date box in the date format in force.
QString EmptyDateText();

// The field order of the date boxes for a date format.
DateFieldOrder DateFieldOrderOf(int dateFormat);

// A date text of one date format with its fields moved to their places in
// another: the same day, month and year, in the other order.
QString ReorderDateText(const QString& text, int fromFormat, int toFormat);
