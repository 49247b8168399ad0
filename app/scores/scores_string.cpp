/*
 * Converts a battery's score list to and from its comma-terminated stored text, with an empty
 * score stored as "-1".
 */
#include "scores/scores_string.h"

QString BuildScoresString(const QStringList& scores) {
  QString text;
  for (const QString& score : scores) {
    text += score.isEmpty() ? QStringLiteral("-1") : score;
    text += QLatin1Char(',');
  }
  return text;
}

QStringList ParseScoresString(const QString& stored, int count) {
  const QStringList pieces = stored.split(QLatin1Char(','));
  QStringList values;
  values.reserve(count);
  for (int i = 0; i < count; ++i) {
    // "12," with count 3 splits into "12" and "", giving "12", "", "".
    const QString value = i < pieces.size() ? pieces[i] : QString();
    values << (value == QLatin1String("-1") ? QString() : value);
  }
  return values;
}
