#pragma once

#include <QString>

// The parts of a date text.
enum DatePart { kDateYear = 0, kDateMonth = 1, kDateDay = 2 };

// One field of a date box's text, cut by position for the date format
// (date_formats.h; a value outside the table is mm/dd/yyyy): the year with blanks trimmed,
// the month or the day as they stand, "_" included. A short text gives what
// it holds at those positions.
QString GetDatePart(const QString& text, int part, int dateFormat);
// The same for the date format in force.
QString GetDatePart(const QString& text, int part);

// A date text of the date format from its year (four characters), month and
// day (two each), each put at its place between the slashes.
QString DateTextOfParts(const QString& year, const QString& month, const QString& day, int dateFormat);

// Whether a stored date text can be read in a date format: the format's empty
// mask, or a text of its shape whose fields, each typed from its first
// position, give a day, month and year that exist in the calendar. Text that
// fails cannot be moved to another format without guessing.
bool IsReadableDateText(const QString& text, int dateFormat);
