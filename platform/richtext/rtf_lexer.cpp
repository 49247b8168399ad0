#include "rtf_lexer.h"

#include <climits>

namespace {

// Longer control words do not exist; the rest of an overlong one is dropped.
constexpr int kMaxWordLetters = 32;

bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

int HexValue(unsigned char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

RtfToken RtfLexer::next() {
  RtfToken token;
  while (!atEnd()) {
    const unsigned char c = peek();
    ++pos_;
    switch (c) {
      case '{':
        token.kind = RtfToken::Kind::GroupOpen;
        return token;
      case '}':
        token.kind = RtfToken::Kind::GroupClose;
        return token;
      case '\\':
        return readControl();
      case '\r':
      case '\n':
        continue;  // line ends in RTF source carry no meaning
      default:
        token.kind = RtfToken::Kind::Byte;
        token.byte = c;
        return token;
    }
  }
  return token;
}

RtfToken RtfLexer::readControl() {
  RtfToken token;
  if (atEnd()) return token;  // a lone backslash at the end
  const unsigned char c = peek();
  if (IsLetter(c)) {
    token.kind = RtfToken::Kind::Word;
    while (!atEnd() && IsLetter(peek())) {
      if (token.word.size() < kMaxWordLetters) token.word.append(char(peek()));
      ++pos_;
    }
    bool negative = false;
    if (!atEnd() && peek() == '-' && pos_ + 1 < data_.size() &&
        IsDigit(static_cast<unsigned char>(data_[pos_ + 1]))) {
      negative = true;
      ++pos_;
    }
    long long value = 0;
    while (!atEnd() && IsDigit(peek())) {
      token.hasParameter = true;
      if (value <= INT_MAX) value = value * 10 + (peek() - '0');
      ++pos_;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    token.parameter = int(value);
    if (!atEnd() && peek() == ' ') ++pos_;  // the space that ends a control word is part of it
    if (token.word == "bin") {
      // Raw bytes follow; they are never read as syntax.
      const qsizetype length = token.hasParameter && token.parameter > 0 ? token.parameter : 0;
      pos_ += qMin(length, data_.size() - pos_);
      token.kind = RtfToken::Kind::Binary;
    }
    return token;
  }
  ++pos_;
  if (c == '\'') {
    const int high = atEnd() ? -1 : HexValue(peek());
    const int low = pos_ + 1 < data_.size() ? HexValue(static_cast<unsigned char>(data_[pos_ + 1])) : -1;
    if (high < 0 || low < 0) {
      // A broken \' escape stays a symbol that the reader ignores.
      token.kind = RtfToken::Kind::Symbol;
      token.byte = c;
      return token;
    }
    pos_ += 2;
    token.kind = RtfToken::Kind::HexByte;
    token.byte = static_cast<unsigned char>(high * 16 + low);
    return token;
  }
  if (c == '\\' || c == '{' || c == '}') {
    token.kind = RtfToken::Kind::Byte;
    token.byte = c;
    return token;
  }
  if (c == '\r' || c == '\n') {
    // A backslash before a line end is a paragraph mark.
    token.kind = RtfToken::Kind::Word;
    token.word = "par";
    return token;
  }
  token.kind = RtfToken::Kind::Symbol;
  token.byte = c;
  return token;
}
