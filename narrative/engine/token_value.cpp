#include "token_value.h"

#include <charconv>
#include <cmath>

QString NumberText(double number) {
  if (!std::isfinite(number)) return {};
  char buffer[400];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed);
  if (error != std::errc()) return {};
  QString text = QString::fromLatin1(buffer, end - buffer);
  if (text.startsWith(QLatin1String("0."))) {
    text.remove(0, 1);
  } else if (text.startsWith(QLatin1String("-0."))) {
    text.remove(1, 1);
  }
  return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString TokenValue::text() const {
  QString text;
  if (const QString* value = std::get_if<QString>(&value_)) {
    text = *value;
  } else if (const double* number = std::get_if<double>(&value_)) {
    text = NumberText(*number);
  } else {
    text = std::get<bool>(value_) ? QStringLiteral("True") : QStringLiteral("False");
  }
  // One kind of line break, so that the value is as long in the report as here.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
  // Blanks in the sense of the report: spaces, not line feeds or tabs.
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  return text.mid(first, last - first);
}
