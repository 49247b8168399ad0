#include "token_replacement.h"

int ReplaceEvery(ReplacementText& target, const QString& token, const QString& value) {
  if (token.isEmpty()) return 0;
  // The text is kept in step with the target here instead of being read again
  // after every replacement.
  QString text = target.plainText();
  int replaced = 0;
  qsizetype from = 0;
  for (qsizetype at = text.indexOf(token, from); at >= 0; at = text.indexOf(token, from)) {
    if (target.inInsertedValue(int(at), int(token.size()))) {
      from = at + 1;
      continue;
    }
    target.replace(int(at), int(token.size()), value);
    text.replace(at, token.size(), value);
    from = at + value.size();
    ++replaced;
  }
  return replaced;
}

bool PlainReplacementText::inInsertedValue(int position, int length) const {
  for (int i = position; i < position + length && i < int(inserted_.size()); ++i) {
    if (inserted_[i]) return true;
  }
  return false;
}

void PlainReplacementText::replace(int position, int length, const QString& value) {
  text_.replace(position, length, value);
  inserted_.erase(inserted_.begin() + position, inserted_.begin() + position + length);
  inserted_.insert(inserted_.begin() + position, value.size(), true);
}
