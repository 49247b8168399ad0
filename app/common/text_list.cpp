/*
 * Joins with commas and a last "and"; an empty list gives an empty string.
 */
#include "common/text_list.h"

QString JoinAsList(const QStringList& items) {
  if (items.size() < 2) return items.value(0);
  return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}
