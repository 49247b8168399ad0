#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "core/missing.h"
#include "core/numeric_text.h"

// The reading rules that every norm file shares. A file's text is cut into
// lines at CR and LF, a run of them being one break, so empty lines never
// count. Within a line, values are words separated by blanks or TABs. Nothing
// here reads outside the text it was given, whatever bytes it holds. The
// scanning runs once per character of every norm file, so it is inline.

namespace norm_text_detail {
inline bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }
inline bool IsWordSeparator(char c) { return c == ' ' || c == '\t'; }
}  // namespace norm_text_detail

// Walks the lines of a norm file's text.
class NormTextCursor {
 public:
  explicit NormTextCursor(std::string_view text) : text_(text) {}

  // Finds the first occurrence of `header`, as a plain substring, at or after
  // the current position. On success the rest of that line is passed over, so
  // the next line read is the one after the header line.
  bool SkipPastHeader(std::string_view header);

  // The next line that is not empty, or nothing at the end of the text.
  std::optional<std::string_view> NextLine() {
    using norm_text_detail::IsLineBreak;
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    const char* p = begin + position_;
    while (p < end && IsLineBreak(*p)) ++p;
    if (p == end) {
      position_ = text_.size();
      return std::nullopt;
    }
    // memchr finds the break far faster than a loop over the characters.
    const std::size_t left = static_cast<std::size_t>(end - p);
    const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', left));
    if (lineEnd == nullptr) lineEnd = end;
    if (const void* cr = std::memchr(p, '\r', static_cast<std::size_t>(lineEnd - p))) {
      lineEnd = static_cast<const char*>(cr);
    }
    position_ = static_cast<std::size_t>(lineEnd - begin);
    return std::string_view(p, static_cast<std::size_t>(lineEnd - p));
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

// What a decimal entry holds when its row has no word left for it.
enum class MissingDecimal {
  kRepeatPrevious,  // the previous decimal of the row (or block), 0.0 before the first
  kZero,
  kMissing,         // MISSING_DOUBLE
};

// A word as a decimal: its leading numeric part (optional sign, digits with an
// optional fraction and exponent), independent of the process locale. A word
// that does not begin with a number, or whose number is beyond the range of a
// double, gives 0.0.
double ParseDecimalWord(std::string_view word);

// The usual word of a norm table, unsigned digits with an optional fraction
// (at most 15 digits, no exponent) and nothing after them, converted exactly:
// the digits as an integer and the power of ten are exact doubles, so their
// quotient is correctly rounded, as the full conversion would give it. Nothing
// for a word of any other form.
inline std::optional<double> ParsePlainDecimalWord(std::string_view word) {
  constexpr double kExactPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  constexpr int kMostDigits = 15;
  uint64_t digits = 0;
  int digitCount = 0;
  int fractionDigits = 0;
  bool inFraction = false;
  for (const char c : word) {
    if (c >= '0' && c <= '9') {
      if (++digitCount > kMostDigits) return std::nullopt;
      digits = digits * 10 + static_cast<uint64_t>(c - '0');
      fractionDigits += inFraction ? 1 : 0;
    } else if (c == '.' && !inFraction) {
      inFraction = true;
    } else {
      return std::nullopt;
    }
  }
  if (digitCount == 0) return std::nullopt;
  return static_cast<double>(digits) / kExactPowersOfTen[fractionDigits];
}

// Reads the words of one row from left to right.
class NormRow {
 public:
  explicit NormRow(std::string_view line) : next_(line.data()), end_(line.data() + line.size()) {}

  // The next word, or false (and `word` unchanged) when the row has no more.
  bool NextWord(std::string_view& word) {
    if (!SkipSeparators()) return false;
    const char* const start = next_;
    SkipRestOfWord();
    word = std::string_view(start, static_cast<std::size_t>(next_ - start));
    return true;
  }
  std::optional<std::string_view> NextWord() {
    std::string_view word;
    if (!NextWord(word)) return std::nullopt;
    return word;
  }

  // Reads and discards up to `count` words.
  void SkipWords(int count) {
    std::string_view word;
    for (int i = 0; i < count && NextWord(word); ++i) {
    }
  }

  // The next word as an integer: its leading sign and digits, saturating at the
  // 32-bit bounds. MISSING when the word is absent or does not begin with a number.
  int32_t NextInteger() {
    if (!SkipSeparators()) return MISSING;
    // Most words are a few digits alone; read those in one pass.
    constexpr int kShortDigits = 9;
    const char* p = next_;
    int32_t value = 0;
    int digits = 0;
    for (; p < end_ && digits < kShortDigits && *p >= '0' && *p <= '9'; ++p, ++digits) value = value * 10 + (*p - '0');
    if (digits > 0 && (p == end_ || norm_text_detail::IsWordSeparator(*p))) {
      next_ = p;
      return value;
    }
    // Any other word: the number it begins with, the rest of the word passed over.
    const std::optional<int32_t> parsed =
        ParseLeadingInteger(std::string_view(next_, static_cast<std::size_t>(end_ - next_)));
    SkipRestOfWord();
    return parsed.value_or(MISSING);
  }

  // The next word as a decimal (a word that is not a number gives 0.0). A word
  // that is exactly "." gives MISSING when `dotIsMissing`. An absent word is
  // filled as `missing` says.
  double NextDecimal(MissingDecimal missing = MissingDecimal::kRepeatPrevious, bool dotIsMissing = false) {
    std::string_view word;
    if (!NextWord(word)) {
      if (missing == MissingDecimal::kRepeatPrevious) return previousDecimal_;
      return missing == MissingDecimal::kZero ? 0.0 : MISSING_DOUBLE;
    }
    if (dotIsMissing && word == ".") {
      previousDecimal_ = MISSING_DOUBLE;
    } else if (const std::optional<double> plain = ParsePlainDecimalWord(word)) {
      previousDecimal_ = *plain;
    } else {
      previousDecimal_ = ParseDecimalWord(word);
    }
    return previousDecimal_;
  }

 private:
  // Moves to the start of the next word; false at the end of the row.
  bool SkipSeparators() {
    while (next_ < end_ && norm_text_detail::IsWordSeparator(*next_)) ++next_;
    return next_ < end_;
  }
  void SkipRestOfWord() {
    while (next_ < end_ && !norm_text_detail::IsWordSeparator(*next_)) ++next_;
  }

  const char* next_;
  const char* end_;
  double previousDecimal_ = 0.0;
};

// The number of words of a line.
int CountNormWords(std::string_view line);

// The part of a line after its `count`-th TAB, or nothing when it has fewer.
// Every TAB counts, so empty fields between TABs count as fields.
std::optional<std::string_view> AfterTabs(std::string_view line, int count);
