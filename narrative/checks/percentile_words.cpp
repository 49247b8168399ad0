/*
 * Turns the library's percentile-rank and base-rate texts into report words and comparable
 * numbers. Each rank function first splits off a leading '<' or '>' with Split, then words or
 * numbers the rest according to the bound.
 */
#include "percentile_words.h"

#include <QRegularExpression>

#include "score_source.h"

namespace {

struct BoundedRank {
  QChar bound;     // '<', '>' or none
  QString number;  // as the library wrote it, "0.1"
};

BoundedRank Split(const QString& rank) {
  const QString text = rank.trimmed();
  // Spaces are trimmed both around the whole text and after the bound: " <1" gives '<' and "1".
  if (text.startsWith(u'<') || text.startsWith(u'>')) return {text.at(0), text.mid(1).trimmed()};
  return {QChar(), text};
}

// "0.1" in 100 is 1 in 1,000: the bound as a whole count out of a power of ten.
QString InWholeNumbers(const QString& number) {
  const qsizetype point = number.indexOf(u'.');
  // Trace "0.1": point at 1, one decimal, count "01" stripped to "1", outOf "1000", giving "1 in
  // 1,000"; "99.9" gives "999 in 1,000".
  const int decimals = point < 0 ? 0 : int(number.size() - point - 1);
  QString count = QString(number).remove(u'.');
  while (count.size() > 1 && count.startsWith(u'0')) count.remove(0, 1);
  QString outOf = QStringLiteral("100") + QString(decimals, u'0');
  // Commas are inserted every three digits from the right, so "1000" becomes "1,000".
  for (qsizetype at = outOf.size() - 3; at > 0; at -= 3) outOf.insert(at, u',');
  return count + QStringLiteral(" in ") + outOf;
}

}  // namespace

QString PercentileRankWords(const QString& rank) {
  const BoundedRank split = Split(rank);
  if (split.bound == u'<') return QStringLiteral("below ") + split.number;
  if (split.bound == u'>') return QStringLiteral("above ") + split.number;
  return split.number;
}

double PercentileRankNumber(const QString& rank) {
  const BoundedRank split = Split(rank);
  const double number = LeadingDecimal(split.number);
  // "<1" gives 0.5 and ">99" gives 99.5, the middle of the range beyond the bound.
  if (split.bound == u'<') return number / 2;
  if (split.bound == u'>') return (number + 100) / 2;
  return number;
}

QString PercentileShareWords(const QString& rank) {
  const BoundedRank split = Split(rank);
  // Empty text stays empty rather than giving "about  in 100".
  if (split.number.isEmpty()) return {};
  const QString share = InWholeNumbers(split.number);
  if (split.bound == u'<') return QStringLiteral("fewer than ") + share;
  if (split.bound == u'>') return QStringLiteral("more than ") + share;
  return QStringLiteral("about ") + share;
}

QString BaseRateWords(const QString& rate) {
  const QString text = rate.trimmed();
  if (text.isEmpty()) return {};
  // A non-zero rate keeps the library's own text and decimals.
  if (LeadingDecimal(text) > 0) return QStringLiteral("about ") + text;
  // "0.0%" stands for less than 0.05 %: say less than the smallest step the text can show.
  QString least = text;
  for (QChar& c : least) {
    if (c.isDigit()) c = u'0';
  }
  const qsizetype lastDigit = least.lastIndexOf(QRegularExpression(QStringLiteral("[0-9]")));
  // "0.0%" has its last digit raised to 1, giving "less than 0.1%"; text with no digits is kept
  // unchanged.
  if (lastDigit >= 0) least[lastDigit] = u'1';
  return QStringLiteral("less than ") + least;
}
