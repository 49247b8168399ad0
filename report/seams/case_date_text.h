#pragma once

#include <QDate>
#include <QString>

// Dates as every report and score file prints them: in the case's date format
// (date_formats.h; a number outside the table prints as mm/dd/yyyy).
QString CaseDateText(const QDate& day, int dateFormat);

// A date as the scoring library gives it ("m/d/yyyy") in the case's date
// format; a text that is no such date (none was entered) is given as it stands.
QString CaseDateText(const QString& libraryDate, int dateFormat);
