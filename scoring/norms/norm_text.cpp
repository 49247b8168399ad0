#include "norms/norm_text.h"

#include <charconv>
#include <cmath>

#include "core/missing.h"
#include "core/numeric_text.h"

namespace {

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }
bool IsWordSeparator(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool NormTextCursor::SkipPastHeader(std::string_view header) {
  const std::size_t found = text_.find(header, position_);
  if (found == std::string_view::npos) return false;
  std::size_t end = found + header.size();
  while (end < text_.size() && !IsLineBreak(text_[end])) ++end;
  position_ = end;
  return true;
}

std::optional<std::string_view> NormTextCursor::NextLine() {
  while (position_ < text_.size() && IsLineBreak(text_[position_])) ++position_;
  if (position_ >= text_.size()) return std::nullopt;
  const std::size_t start = position_;
  while (position_ < text_.size() && !IsLineBreak(text_[position_])) ++position_;
  return text_.substr(start, position_ - start);
}

std::optional<std::string_view> NormRow::NextWord() {
  while (position_ < line_.size() && IsWordSeparator(line_[position_])) ++position_;
  if (position_ >= line_.size()) return std::nullopt;
  const std::size_t start = position_;
  while (position_ < line_.size() && !IsWordSeparator(line_[position_])) ++position_;
  return line_.substr(start, position_ - start);
}

void NormRow::SkipWords(int count) {
  for (int i = 0; i < count; ++i) {
    if (!NextWord()) return;
  }
}

int32_t NormRow::NextInteger() {
  const std::optional<std::string_view> word = NextWord();
  if (!word) return MISSING;
  return ParseLeadingInteger(*word).value_or(MISSING);
}

double NormRow::NextDecimal(MissingDecimal missing, bool dotIsMissing) {
  const std::optional<std::string_view> word = NextWord();
  if (!word) return missing == MissingDecimal::kRepeatPrevious ? previousDecimal_ : 0.0;
  previousDecimal_ = (dotIsMissing && *word == ".") ? MISSING_DOUBLE : ParseDecimalWord(*word);
  return previousDecimal_;
}

std::optional<std::string_view> AfterTabs(std::string_view line, int count) {
  std::size_t position = 0;
  for (int i = 0; i < count; ++i) {
    const std::size_t tab = line.find('\t', position);
    if (tab == std::string_view::npos) return std::nullopt;
    position = tab + 1;
  }
  return line.substr(position);
}

double ParseDecimalWord(std::string_view word) {
  std::size_t start = 0;
  bool negative = false;
  if (start < word.size() && (word[start] == '+' || word[start] == '-')) {
    negative = (word[start] == '-');
    ++start;
  }
  // Only digits or a point may open the number: from_chars would also take
  // "inf" and "nan", which no norm table holds.
  const bool opensNumber = start < word.size() &&
                           (IsDigit(word[start]) || (word[start] == '.' && start + 1 < word.size() &&
                                                     IsDigit(word[start + 1])));
  if (!opensNumber) return 0.0;
  double value = 0.0;
  const auto [end, error] = std::from_chars(word.data() + start, word.data() + word.size(), value,
                                            std::chars_format::general);
  if (error != std::errc() || !std::isfinite(value)) return 0.0;
  return negative ? -value : value;
}
