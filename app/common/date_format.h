#pragma once

#include <QString>

enum class DateFieldOrder;

// The date format in force (0 mm/dd/yyyy, 1 yyyy/mm/dd, 2 dd/mm/yyyy); a
// stored value outside these counts as 0.
int DateFormatInForce();

// The empty text of a date box in the date format in force.
QString EmptyDateText();

// The field order of the date boxes for a date format.
DateFieldOrder DateFieldOrderOf(int dateFormat);
