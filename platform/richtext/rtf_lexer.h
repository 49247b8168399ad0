#pragma once

#include <QByteArray>

// One unit of RTF syntax.
struct RtfToken {
  enum class Kind {
    GroupOpen,   // {
    GroupClose,  // }
    Word,        // a control word such as \par or \fs24
    Symbol,      // a control symbol such as \~ or \*
    Byte,        // one byte of text, escapes (\\ \{ \}) included
    HexByte,     // \'hh
    Binary,      // \binN and the N bytes that follow it
    End,
  };
  Kind kind = Kind::End;
  QByteArray word;        // Word: its letters
  bool hasParameter = false;
  int parameter = 0;      // Word: its numeric parameter, saturated to the int range
  unsigned char byte = 0; // Symbol, Byte, HexByte
};

// Splits RTF bytes into tokens. Every call consumes at least one byte until
// the end, so any input, however malformed, is read in one pass.
class RtfLexer {
 public:
  explicit RtfLexer(const QByteArray& data, qsizetype start = 0) : data_(data), pos_(start) {}

  RtfToken next();

 private:
  bool atEnd() const { return pos_ >= data_.size(); }
  unsigned char peek() const { return static_cast<unsigned char>(data_[pos_]); }
  RtfToken readControl();

  const QByteArray& data_;
  qsizetype pos_;
};
