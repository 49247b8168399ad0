#include "number_format.h"

#include <charconv>

#include "missing.h"

std::string FormatInt(int64_t value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string FormatDecimal2(double value) {
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  if (result.ec != std::errc()) return {};
  return std::string(buffer, result.ptr);
}

std::string FormatIntOrEmpty(int32_t value) {
  return IsMissing(value) ? std::string() : FormatInt(value);
}
