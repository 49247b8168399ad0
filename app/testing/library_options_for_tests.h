#pragma once

#include <array>

#include "library/scoring_library.h"

// The scoring library's option values: ZANT-III options 0 to 6, then MOX-III options 0 to 4.
using LibraryOptions = std::array<int, 12>;

inline LibraryOptions LibraryOptionValues() {
  LibraryOptions values{};
  for (int option = 0; option < 7; ++option) values[option] = K32(GetZantOptionValue)(option);
  for (int option = 0; option < 5; ++option) values[7 + option] = K32(GetMoxOptionValue)(option);
  return values;
}

// Sets every option of the library to `value`, so that a push that leaves one out shows.
inline void SetAllLibraryOptions(int value) {
  for (int option = 0; option < 7; ++option) K32(SetZantOptionValue)(option, value);
  for (int option = 0; option < 5; ++option) K32(SetMoxOptionValue)(option, value);
}
