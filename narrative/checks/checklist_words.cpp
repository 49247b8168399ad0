/*
 * Rewrites check-list answers as sentence text: slash groups become joined alternatives, plural
 * marks and "re:" are spelled out, and a multi-label answer is rejoined label by label.
 */
#include "checklist_words.h"

#include <QRegularExpression>
#include <QStringList>

#include "joined_list.h"

namespace {

// "a/b" as "a or b", "a/b/c" as "a, b or c".
QString SlashGroupWords(const QString& group) { return JoinedList(group.split(u'/'), u" or "); }

}  // namespace

QString ChecklistWords(const QString& answer) {
  // A group is letter words, hyphens allowed, joined by at least one slash; "visual-motor" has no
  // slash and is kept.
  static const QRegularExpression kSlashGroup(QStringLiteral("[A-Za-z][A-Za-z-]*(?:/[A-Za-z][A-Za-z-]*)+"));
  static const QRegularExpression kDanglingJoin(QStringLiteral("(?:,| and)$"));
  QString words;
  qsizetype from = 0;
  for (const QRegularExpressionMatch& match : kSlashGroup.globalMatch(answer)) {
    words += answer.mid(from, match.capturedStart() - from) + SlashGroupWords(match.captured());
    from = match.capturedEnd();
  }
  words += answer.mid(from);
  words.replace(QStringLiteral("(s)"), QStringLiteral("s")).replace(QStringLiteral(" re: "), QStringLiteral(" regarding "));
  words = words.trimmed();
  // After trimming, one trailing "," or " and" is removed and the rest trimmed again: "expressive
  // language and " becomes "expressive language".
  return words.remove(kDanglingJoin).trimmed();
}

QString ChecklistLabelsWords(const QString& answer) {
  static const QRegularExpression kJoin(QStringLiteral(", | and "));
  QStringList labels;
  bool comma = false;
  for (const QString& label : answer.split(kJoin, Qt::SkipEmptyParts)) {
    const QString words = ChecklistWords(label);
    if (words.isEmpty()) continue;
    comma = comma || words.contains(u',');
    labels << words;
  }
  // Semicolons are used only when a label has its own comma and there are at least two labels;
  // otherwise JoinedList gives the plain list.
  if (!comma || labels.size() < 2) return JoinedList(labels);
  const QString last = labels.takeLast();
  return labels.join(QStringLiteral("; ")) + QStringLiteral("; and ") + last;
}
