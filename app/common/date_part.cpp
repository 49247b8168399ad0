#include "common/date_part.h"

#include <QDate>
#include <QRegularExpression>

#include <array>

#include "common/date_format.h"
#include "program/globals.h"

namespace {

struct Span {
  int start;  // 0-based
  int length;
};

// Year, month and day of each date format.
constexpr std::array<std::array<Span, 3>, 3> kPositions = {{
    {{{6, 4}, {0, 2}, {3, 2}}},  // mm/dd/yyyy
    {{{0, 4}, {5, 2}, {8, 2}}},  // yyyy/mm/dd
    {{{6, 4}, {3, 2}, {0, 2}}},  // dd/mm/yyyy
}};

}  // namespace

QString GetDatePart(const QString& text, int part, int dateFormat) {
  if (part < 0 || part > 2) return {};
  const int format = dateFormat >= 0 && dateFormat <= 2 ? dateFormat : 0;
  const Span span = kPositions[format][part];
  const QString field = text.mid(span.start, span.length);
  return part == kDateYear ? field.trimmed() : field;
}

QString GetDatePart(const QString& text, int part) { return GetDatePart(text, part, DateFormatInForce()); }

bool IsReadableDateText(const QString& text, int dateFormat) {
  const int format = dateFormat >= 0 && dateFormat <= 2 ? dateFormat : 0;
  if (text == gDateMask[format]) return true;
  if (text.size() != gDateMask[format].size()) return false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if ((gDateMask[format][i] == QLatin1Char('/')) != (text[i] == QLatin1Char('/'))) return false;
  }
  // Digits typed from the field's start, the rest untyped: what the library reads as a number.
  static const QRegularExpression typed(QStringLiteral("^([0-9]+)_*$"));
  int parts[3] = {};
  for (int part : {kDateYear, kDateMonth, kDateDay}) {
    const QRegularExpressionMatch match = typed.match(GetDatePart(text, part, format));
    if (!match.hasMatch()) return false;
    parts[part] = match.captured(1).toInt();
  }
  return QDate(parts[kDateYear], parts[kDateMonth], parts[kDateDay]).isValid();
}
