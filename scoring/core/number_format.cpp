/*
 * Turns integers and doubles into text with std::to_chars, so the output never depends on the
 * process locale. The OrEmpty variants first test for the MISSING markers and give the empty text
 * in their place.
 */
#include "number_format.h"

#include <charconv>

#include "missing.h"

std::string FormatInt(int64_t value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

namespace {

std::string FormatFixed(double value, int places) {
  char buffer[400];
  // A fixed-notation double can need over 300 digits (about 1e308), hence 400 chars; should
  // to_chars still report an error, the result is the empty text.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, places);
  if (result.ec != std::errc()) return {};
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string FormatDecimal1(double value) { return FormatFixed(value, 1); }

std::string FormatDecimal2(double value) { return FormatFixed(value, 2); }

std::string FormatIntOrEmpty(int32_t value) {
  return IsMissing(value) ? std::string() : FormatInt(value);
}

std::string FormatDecimal2OrEmpty(double value) {
  return IsMissing(value) ? std::string() : FormatDecimal2(value);
}
