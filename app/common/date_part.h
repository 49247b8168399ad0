#pragma once

#include <QString>

// The parts of a date text.
enum DatePart { kDateYear = 0, kDateMonth = 1, kDateDay = 2 };

// One field of a date box's text, cut by position for the date format
// (0 mm/dd/yyyy, 1 yyyy/mm/dd, 2 dd/mm/yyyy): the year with blanks trimmed,
// the month or the day as they stand, "_" included. A short text gives what
// it holds at those positions.
QString GetDatePart(const QString& text, int part, int dateFormat);
// The same for the date format in force.
QString GetDatePart(const QString& text, int part);

// Whether a stored date text can be read in a date format: the format's empty
// mask, or a text of its shape whose fields, each typed from its first
// position, give a day, month and year that exist in the calendar. Text that
// fails cannot be moved to another format without guessing.
bool IsReadableDateText(const QString& text, int dateFormat);
