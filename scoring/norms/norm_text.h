#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The reading rules that every norm file shares. A file's text is cut into
// lines at CR and LF, a run of them being one break, so empty lines never
// count. Within a line, values are words separated by blanks or TABs. Nothing
// here reads outside the text it was given, whatever bytes it holds.

// Walks the lines of a norm file's text.
class NormTextCursor {
 public:
  explicit NormTextCursor(std::string_view text) : text_(text) {}

  // Finds the first occurrence of `header`, as a plain substring, at or after
  // the current position. On success the rest of that line is passed over, so
  // the next line read is the one after the header line.
  bool SkipPastHeader(std::string_view header);

  // The next line that is not empty, or nothing at the end of the text.
  std::optional<std::string_view> NextLine();

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

// What a decimal entry holds when its row has no word left for it.
enum class MissingDecimal {
  kRepeatPrevious,  // the previous decimal of the row (or block), 0.0 before the first
  kZero,
};

// Reads the words of one row from left to right.
class NormRow {
 public:
  explicit NormRow(std::string_view line) : line_(line) {}

  // The next word, or nothing when the row has no more.
  std::optional<std::string_view> NextWord();
  // Reads and discards up to `count` words.
  void SkipWords(int count);

  // The next word as an integer: its leading sign and digits, saturating at the
  // 32-bit bounds. MISSING when the word is absent or does not begin with a number.
  int32_t NextInteger();

  // The next word as a decimal (a word that is not a number gives 0.0). A word
  // that is exactly "." gives MISSING when `dotIsMissing`. An absent word is
  // filled as `missing` says.
  double NextDecimal(MissingDecimal missing = MissingDecimal::kRepeatPrevious, bool dotIsMissing = false);

 private:
  std::string_view line_;
  std::size_t position_ = 0;
  double previousDecimal_ = 0.0;
};

// The part of a line after its `count`-th TAB, or nothing when it has fewer.
// Every TAB counts, so empty fields between TABs count as fields.
std::optional<std::string_view> AfterTabs(std::string_view line, int count);

// A word as a decimal: its leading numeric part (optional sign, digits with an
// optional fraction and exponent), independent of the process locale. A word
// that does not begin with a number, or whose number is beyond the range of a
// double, gives 0.0.
double ParseDecimalWord(std::string_view word);
