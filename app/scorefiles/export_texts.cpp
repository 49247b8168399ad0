/*
 * Text helpers for the export line: the age as digits, the quoting of a field, and the Latin-1
 * check.
 */
#include "scorefiles/export_texts.h"

#include <QRegularExpression>

namespace {

// The number written before a unit word, zero-padded to `width` digits.
QString UnitDigits(const QString& ageText, const QRegularExpression& number, int width) {
  const QRegularExpressionMatch match = number.match(ageText);
  const QString digits = match.hasMatch() ? match.captured(1) : QString();
  // No match gives all zeros, e.g. "3 months" for days gives "00". rightJustified never truncates,
  // so a number longer than `width` is kept whole.
  return digits.rightJustified(width, QLatin1Char('0'));
}

}  // namespace

QString AgeTextToDigits(const QString& ageText) {
  // Each pattern takes its first match, and "year" also matches "years".
  static const QRegularExpression years(QStringLiteral("(\\d+)\\s*year"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression months(QStringLiteral("(\\d+)\\s*month"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression days(QStringLiteral("(\\d+)\\s*day"), QRegularExpression::CaseInsensitiveOption);
  return UnitDigits(ageText, years, 3) + UnitDigits(ageText, months, 2) + UnitDigits(ageText, days, 2);
}

QByteArray QuotedField(const QByteArray& field) {
  if (!field.contains(',') && !field.contains('"') && !field.contains('\r') && !field.contains('\n')) return field;
  QByteArray quoted = field;
  quoted.replace('"', "\"\"");
  // Quoting gives e.g. say "hi" as "say ""hi""" inside outer quotes.
  return '"' + quoted + '"';
}

bool IsLatin1Text(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}
