#pragma once

#include <string_view>

// What an option shows for a nonzero and for a zero setting.
struct OptionTexts {
  std::string_view nonzero;
  std::string_view zero;
};
