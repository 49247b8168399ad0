#include "text_filter.h"

namespace {

// Removes `count` characters at `at`, and keeps the cursor on the text it stood by.
void RemoveAt(QString& input, int& position, qsizetype at, qsizetype count) {
  input.remove(at, count);
  if (at < position) position -= static_cast<int>(qMin<qsizetype>(count, position - at));
}

}  // namespace

QValidator::State TextFilter::validate(QString& input, int& position) const {
  if (refuseCommas) {
    for (qsizetype i = input.size() - 1; i >= 0; --i) {
      if (input[i] == ',') RemoveAt(input, position, i, 1);
    }
  }
  if (latin1Only) {
    QString dropped;
    for (qsizetype i = 0; i < input.size();) {
      // A character beyond the basic plane is a pair of code units, dropped together.
      const bool pair = input[i].isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate();
      const qsizetype length = pair ? 2 : 1;
      if (input[i].unicode() <= 0xFF) {
        i += length;
        continue;
      }
      const QString character = input.mid(i, length);
      if (!dropped.contains(character)) dropped += character;
      RemoveAt(input, position, i, length);
    }
    if (!dropped.isEmpty()) emit charactersDropped(dropped);
  }
  return Acceptable;
}
