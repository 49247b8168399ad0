#include "scores/scores_string.h"

QString BuildScoresString(const QStringList& scores) {
  QString text;
  for (const QString& score : scores) {
    text += score.isEmpty() ? QStringLiteral("-1") : score;
    text += QLatin1Char(',');
  }
  return text;
}
