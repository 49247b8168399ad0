#include "option_number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The leading number of the text, or 0 when it begins with none.
double LeadingNumber(const std::string& text) {
  std::size_t at = text.find_first_not_of(" \t");
  if (at == std::string::npos) return 0.0;
  bool negative = false;
  if (text[at] == '+' || text[at] == '-') {
    negative = text[at] == '-';
    ++at;
  }
  // from_chars also reads "inf" and "nan", which are no numbers here.
  bool startsNumber = at < text.size() && (IsDigit(text[at]) || (text[at] == '.' && at + 1 < text.size() &&
                                                                  IsDigit(text[at + 1])));
  if (!startsNumber) return 0.0;
  double value = 0.0;
  auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
  if (error != std::errc()) return error == std::errc::result_out_of_range ? HUGE_VAL : 0.0;
  return negative ? -value : value;
}

}  // namespace

std::int16_t OptionNumber(QStringView text) {
  double rounded = std::round(LeadingNumber(text.toLatin1().toStdString()));
  if (!(rounded >= std::numeric_limits<std::int16_t>::min() && rounded <= std::numeric_limits<std::int16_t>::max())) {
    return 0;
  }
  return static_cast<std::int16_t>(rounded);
}
