#pragma once

#include <QDate>
#include <QString>

// The report's date texts.

// A date text "m/d/yyyy" with month and day padded to two digits
// ("3/7/1950" gives "03/07/1950"); a text of 10 characters is taken as padded.
QString PadDateString(const QString& text);

// A padded "mm/dd/yyyy" text in the date format: 0 as it is, 1 "yyyy/mm/dd",
// 2 "dd/mm/yyyy"; any other format gives "".
QString FormatDateByOption(const QString& text, int dateFormat);

// A date as "mm/dd/yyyy".
QString MonthDayYear(const QDate& date);
