/*
 * Prints case dates in the pattern DateFormatOf gives; library text is first parsed as M/d/yyyy
 * and returned unchanged if that fails.
 */
#include "case_date_text.h"

#include "date_formats.h"

QString CaseDateText(const QDate& day, int dateFormat) {
  return day.toString(QLatin1String(DateFormatOf(dateFormat).pattern));
}

QString CaseDateText(const QString& libraryDate, int dateFormat) {
  const QDate day = QDate::fromString(libraryDate.trimmed(), QStringLiteral("M/d/yyyy"));
  return day.isValid() ? CaseDateText(day, dateFormat) : libraryDate;
}
