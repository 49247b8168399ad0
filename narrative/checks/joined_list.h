#pragma once

#include <QStringList>

// Items as a sentence lists them: "A", "A and B", "A, B and C"; empty for none.
inline QString JoinedList(QStringList items) {
  if (items.size() < 2) return items.join(QString());
  const QString last = items.takeLast();
  return items.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}
