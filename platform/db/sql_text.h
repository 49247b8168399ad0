#pragma once

#include <cstddef>

// The text of an SQL statement. It can only be made from a string literal, so
// no text that a user typed can ever become part of a statement: values go in
// as bound parameters ("?").
class SqlText {
 public:
  template <std::size_t N>
  consteval SqlText(const char (&text)[N]) : text_(text) {}

  const char* c_str() const { return text_; }

 private:
  const char* text_;
};
