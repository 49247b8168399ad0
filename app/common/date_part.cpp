/*
 * Cuts a date text into year, month and day by the character spans a format gives. It builds a
 * text from parts by writing them into the format's mask, and it decides whether a text reads as a
 * real date by cutting each field the same way.
 */
#include "common/date_part.h"

#include <QDate>
#include <QRegularExpression>

#include "common/date_format.h"

namespace {

// Any part other than year or month falls to the day; callers check the range first.
DateSpan FieldOf(const DateFormat& format, int part) {
  return part == kDateYear ? format.year : part == kDateMonth ? format.month : format.day;
}

}  // namespace

QString GetDatePart(const QString& text, int part, int dateFormat) {
  if (part < 0 || part > 2) return {};
  const DateSpan field = FieldOf(DateFormatOf(dateFormat), part);
  // mid clamps to the text, so a short text yields a short or empty field rather than failing.
  const QString cut = text.mid(field.start, field.length);
  return part == kDateYear ? cut.trimmed() : cut;
}

QString GetDatePart(const QString& text, int part) { return GetDatePart(text, part, DateFormatInForce()); }

QString DateTextOfParts(const QString& year, const QString& month, const QString& day, int dateFormat) {
  const DateFormat& format = DateFormatOf(dateFormat);
  QString text = QLatin1String(format.mask);
  const auto put = [&text](DateSpan field, const QString& value) {
    text.replace(field.start, field.length, value.left(field.length));
  };
  put(format.year, year);
  put(format.month, month);
  put(format.day, day);
  return text;
}

bool IsReadableDateText(const QString& text, int dateFormat) {
  const QString mask = DateMask(dateFormat);
  // The empty mask is accepted before the digit check, which it would fail.
  if (text == mask) return true;
  if (text.size() != mask.size()) return false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if ((mask[i] == QLatin1Char('/')) != (text[i] == QLatin1Char('/'))) return false;
  }
  // Digits typed from the field's start, the rest untyped: what the library reads as a number.
  static const QRegularExpression typed(QStringLiteral("^([0-9]+)_*$"));
  int parts[3] = {};
  for (int part : {kDateYear, kDateMonth, kDateDay}) {
    const QRegularExpressionMatch match = typed.match(GetDatePart(text, part, dateFormat));
    if (!match.hasMatch()) return false;
    // For example, "05/1_/1980" in format 0 gives a day field of "1_", read as 1, so the date
    // checked is 1 May 1980.
    parts[part] = match.captured(1).toInt();
  }
  return QDate(parts[kDateYear], parts[kDateMonth], parts[kDateDay]).isValid();
}
