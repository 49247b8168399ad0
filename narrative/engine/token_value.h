#pragma once

#include <QString>

#include <variant>

// A value that replaces a token, as the report shows it: a text as it is, a
// number as its shortest decimal text without a zero before the point (0.05
// gives ".05", 104.0 gives "104"), a Boolean as "True" or "False"; then
// without leading and trailing blanks, every line break written "\n".
class TokenValue {
 public:
  TokenValue(QString text) : value_(std::move(text)) {}
  TokenValue(const char* text) : value_(QString::fromUtf8(text)) {}
  TokenValue(int number) : value_(double(number)) {}
  TokenValue(double number) : value_(number) {}
  TokenValue(bool flag) : value_(flag) {}

  QString text() const;

 private:
  std::variant<QString, double, bool> value_;
};

// A number written as a token shows it.
QString NumberText(double number);
