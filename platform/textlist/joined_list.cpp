/*
 * Joins all items but the last with ", " and puts `beforeLast` before the last one.
 */
#include "joined_list.h"

QString JoinedList(const QStringList& items, QStringView beforeLast) {
  if (items.size() < 2) return items.value(0);
  return items.first(items.size() - 1).join(QStringLiteral(", ")) + beforeLast.toString() + items.last();
}
