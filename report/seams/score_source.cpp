/*
 * Forwards the public getters to the protected virtual getText and getNumber, turning an
 * initializer list into a vector so that one override serves both overloads. The free functions
 * turn score texts into numbers. LeadingNumber reads a leading signed integer, LeadingDecimal
 * reads a leading signed decimal without rounding, and RoundHalfEven turns a double into an int,
 * with limits at the int range.
 */
#include "score_source.h"

#include <cmath>
#include <limits>

QString ScoreSource::text(std::string_view getter, std::initializer_list<int> args) const {
  return getText(getter, std::vector<int>(args));
}

QString ScoreSource::text(std::string_view getter, const std::vector<int>& args) const {
  return getText(getter, args);
}

double ScoreSource::number(std::string_view getter, std::initializer_list<int> args) const {
  return getNumber(getter, std::vector<int>(args));
}

double ScoreSource::number(std::string_view getter, const std::vector<int>& args) const {
  return getNumber(getter, args);
}

// Goes through text(), so a missing score, which is the empty text, gives 0.
int ScoreSource::leadingNumber(std::string_view getter, std::initializer_list<int> args) const {
  return LeadingNumber(text(getter, args));
}

int LeadingNumber(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  bool negative = false;
  // A '+' is consumed like a '-' but leaves the number positive. A sign with no digits after it
  // gives 0.
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  long long value = 0;
  // Once value reaches INT_MAX, the remaining digits are skipped. The last step can overshoot by
  // at most one multiplication, which still fits a long long. For "99999999999999", value stops at
  // 9999999999 and is then clamped to 2147483647.
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    // Saturate rather than wrap: a long run of digits is never read as a small score.
    if (value < std::numeric_limits<int>::max()) value = value * 10 + (text[i].unicode() - u'0');
  }
  if (value > std::numeric_limits<int>::max()) value = std::numeric_limits<int>::max();
  // A negative text saturates at -INT_MAX, not at INT_MIN.
  return static_cast<int>(negative ? -value : value);
}

double LeadingDecimal(const QString& text) {
  qsizetype start = 0;
  while (start < text.size() && (text[start] == u' ' || text[start] == u'\t')) ++start;
  qsizetype end = start;
  if (end < text.size() && (text[end] == u'-' || text[end] == u'+')) ++end;
  bool point = false;
  // Only the first point is taken, so "4.1.2" ends before its second point and reads 4.1.
  while (end < text.size() && ((text[end] >= u'0' && text[end] <= u'9') || (text[end] == u'.' && !point))) {
    point = point || text[end] == u'.';
    ++end;
  }
  // QString reads numbers in the C locale, whatever the user's locale.
  bool ok = false;
  const double value = QStringView(text).mid(start, end - start).toDouble(&ok);
  return ok ? value : 0;
}

int RoundHalfEven(double number) {
  // NaN and both infinities give 0.
  if (!std::isfinite(number)) return 0;
  const double limit = std::numeric_limits<int>::max();
  // Clamping comes before the cast, because converting a double outside int's range to int is
  // undefined.
  if (number >= limit) return std::numeric_limits<int>::max();
  if (number <= -limit) return -std::numeric_limits<int>::max();
  // nearbyint rounds half to even in the default rounding mode, which nothing here changes.
  return static_cast<int>(std::nearbyint(number));
}
