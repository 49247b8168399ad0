#pragma once

#include <cstddef>
#include <string>

// The longest text a record field keeps; longer arguments are cut.
inline constexpr std::size_t kMaxFieldText = 254;

// A text argument as a record field stores it: null counts as empty, at most 254 bytes.
inline std::string BoundedText(const char* text) {
  if (text == nullptr) return {};
  std::size_t length = 0;
  while (length < kMaxFieldText && text[length] != '\0') ++length;
  return std::string(text, length);
}
