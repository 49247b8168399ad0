/*
 * Pads "m/d/yyyy" texts to two-digit parts and reorders padded dates by the date-format option.
 */
#include "report_dates.h"

namespace {

// Only a single character is padded: "7" gives "07", "17" stays as it is, and an empty part stays
// empty.
QString TwoDigits(const QString& part) { return part.size() == 1 ? QLatin1Char('0') + part : part; }

}  // namespace

QString PadDateString(const QString& text) {
  // Any 10-character text is returned unchanged, without checking where its slashes are.
  if (text.size() == 10) return text;
  const qsizetype first = text.indexOf(u'/');
  const qsizetype second = first < 0 ? -1 : text.indexOf(u'/', first + 1);
  const QString month = first < 0 ? text : text.left(first);
  const QString day = first < 0 ? QString() : second < 0 ? text.mid(first + 1) : text.mid(first + 1, second - first - 1);
  // The year is cut to 4 characters, so "1/2/19500" gives "01/02/1950".
  const QString year = second < 0 ? QString() : text.mid(second + 1, 4);
  return TwoDigits(month) + u'/' + TwoDigits(day) + u'/' + year;
}

QString FormatDateByOption(const QString& text, int dateFormat) {
  // Fixed positions, so the text must already be padded: "03/07/1950" gives month "03", day "07",
  // year "1950".
  const QString month = text.mid(0, 2);
  const QString day = text.mid(3, 2);
  const QString year = text.mid(6, 4);
  switch (dateFormat) {
    case 0: return text;
    case 1: return year + u'/' + month + u'/' + day;
    case 2: return day + u'/' + month + u'/' + year;
    default: return {};
  }
}

QString MonthDayYear(const QDate& date) { return date.toString(QStringLiteral("MM/dd/yyyy")); }
