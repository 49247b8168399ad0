/*
 * Masks a line edit to two or three digits; setEntry shows the leading digits of a trimmed text,
 * cut to that count.
 */
#include "score_box.h"

ScoreBox::ScoreBox(int digits, QWidget* parent) : QLineEdit(parent), digits_(digits == 3 ? 3 : 2) {
  setInputMask(QString(digits_, '9') + ";_");
}

void ScoreBox::setEntry(const QString& text) {
  QString leading;
  for (QChar c : text.trimmed()) {
    if (c < '0' || c > '9') break;
    leading += c;
  }
  setText(leading.left(digits_));
}
