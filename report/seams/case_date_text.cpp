#include "case_date_text.h"

QString CaseDateText(const QDate& day, int dateFormat) {
  switch (dateFormat) {
    case 0: return day.toString(QStringLiteral("MM/dd/yyyy"));
    case 1: return day.toString(QStringLiteral("yyyy/MM/dd"));
    case 2: return day.toString(QStringLiteral("dd/MM/yyyy"));
    default: return {};
  }
}

QString CaseDateText(const QString& libraryDate, int dateFormat) {
  const QDate day = QDate::fromString(libraryDate.trimmed(), QStringLiteral("M/d/yyyy"));
  return day.isValid() ? CaseDateText(day, dateFormat) : libraryDate;
}
