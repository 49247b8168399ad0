/*
 * Upper-cases the typed text, but returns it unchanged when upper-casing alters the length or
 * yields any character above 0xFF.
 */
#include "screens/demographics/middle_initial.h"

QString UpperMiddleInitial(const QString& typed) {
  const QString upper = typed.toUpper();
  if (upper.size() != typed.size()) return typed;
  for (QChar c : upper) {
    if (c.unicode() > 0xFF) return typed;
  }
  return upper;
}
