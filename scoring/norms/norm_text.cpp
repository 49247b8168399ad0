/*
 * The out-of-line parts of the norm text rules: header search, word counting, TAB splitting and
 * the general decimal conversion that NormRow falls back to for words that are not plain.
 */
#include "norms/norm_text.h"

#include <charconv>
#include <cmath>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool NormTextCursor::SkipPastHeader(std::string_view header) {
  const std::size_t found = text_.find(header, position_);
  if (found == std::string_view::npos) return false;
  // Running on to the next line break leaves the cursor at the end of the header's line, so
  // NextLine gives the line after it.
  std::size_t end = found + header.size();
  while (end < text_.size() && !norm_text_detail::IsLineBreak(text_[end])) ++end;
  position_ = end;
  return true;
}

int CountNormWords(std::string_view line) {
  NormRow row(line);
  int count = 0;
  std::string_view word;
  while (row.NextWord(word)) ++count;
  return count;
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
  const char* p = word.data();
  const char* const end = p + word.size();
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) {
    negative = (*p == '-');
    ++p;
  }
  // Only digits or a point may open the number: from_chars would also take
  // "inf" and "nan", which no norm table holds.
  const bool opensNumber = p < end && (IsDigit(*p) || (*p == '.' && p + 1 < end && IsDigit(p[1])));
  if (!opensNumber) return 0.0;
  // Plain words take the exact quick path; other forms, such as "1e2" or "12-15", fall through to
  // from_chars, which takes the leading number and leaves the rest.
  if (const std::optional<double> plain = ParsePlainDecimalWord(std::string_view(p, static_cast<std::size_t>(end - p)))) {
    return negative ? -*plain : *plain;
  }
  double value = 0.0;
  const auto [last, error] = std::from_chars(p, end, value, std::chars_format::general);
  if (error != std::errc() || !std::isfinite(value)) return 0.0;
  return negative ? -value : value;
}
