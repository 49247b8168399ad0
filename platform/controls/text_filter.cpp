#include "text_filter.h"

QValidator::State TextFilter::validate(QString& input, int& position) const {
  if (refuseCommas) {
    for (int i = input.size() - 1; i >= 0; --i) {
      if (input[i] == ',') {
        input.remove(i, 1);
        if (i < position) --position;
      }
    }
  }
  if (latin1Only) {
    QString outside;
    for (QChar c : input) {
      if (c.unicode() > 0xFF && !outside.contains(c)) outside += c;
    }
    if (!outside.isEmpty()) {
      refused_ = outside;
      return Invalid;
    }
  }
  return Acceptable;
}

QString TextFilter::takeRefused() const {
  QString refused = refused_;
  refused_.clear();
  return refused;
}
