#pragma once

#include <QDate>
#include <QString>

// Dates as every report and score file prints them: in the case's date format,
// 0 "mm/dd/yyyy", 1 "yyyy/mm/dd", 2 "dd/mm/yyyy". Any other format gives "",
// so that no date is printed in an order the reader cannot know.
QString CaseDateText(const QDate& day, int dateFormat);

// A date as the scoring library gives it ("m/d/yyyy") in the case's date
// format; a text that is no such date (none was entered) is given as it stands.
QString CaseDateText(const QString& libraryDate, int dateFormat);
