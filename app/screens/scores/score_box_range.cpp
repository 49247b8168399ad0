#include "screens/scores/score_box_range.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// A caption without its number ("8. "), its notes in parentheses and doubled spaces.
QString Plain(const char* caption) {
  static const QRegularExpression number(QStringLiteral("^\\s*\\d+\\.\\s*"));
  static const QRegularExpression notes(QStringLiteral("\\([^)]*\\)"));
  return QString::fromLatin1(caption).remove(number).remove(notes).simplified();
}

}  // namespace

QString ScoreBoxRange(const char* frameCaption, const char* heading, const char* rowLabel, const char* columnHead) {
  // The range is the row label's parenthesis that begins with a number: "(0 to 18)", "(0, 2 to 9)".
  static const QRegularExpression range(QStringLiteral("\\(\\s*(\\d[^)]*)\\)"));
  const QRegularExpressionMatch found = range.match(QString::fromLatin1(rowLabel));
  QStringList score;
  if (heading != nullptr) score << Plain(heading);
  score << Plain(rowLabel);
  QString text = Plain(frameCaption) + QStringLiteral(", ") + score.join(QLatin1Char(' '));
  if (columnHead != nullptr) text += QStringLiteral(", ") + Plain(columnHead);
  if (!found.hasMatch()) return text;
  return text + QStringLiteral(": valid scores are ") + found.captured(1).simplified() + QLatin1Char('.');
}
