#pragma once

#include <QString>

#include "date_formats.h"

enum class DateFieldOrder;

// The date format in force: the number of a row of kDateFormats
// (date_formats.h); a stored value outside the table counts as mm/dd/yyyy.
int DateFormatInForce();

// The empty text of a date box in the date format in force.
QString EmptyDateText();

// The field order of the date boxes for a date format.
DateFieldOrder DateFieldOrderOf(int dateFormat);

// A date text of one date format with its fields moved to their places in
// another: the same day, month and year, in the other order.
QString ReorderDateText(const QString& text, int fromFormat, int toFormat);
