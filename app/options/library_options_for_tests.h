#pragma once

#include <array>

#include "library/scoring_library.h"

// The scoring library's ZANT-III options 0 to 6.
using ZantLibraryOptions = std::array<int, 7>;

inline ZantLibraryOptions LibraryZantOptions() {
  ZantLibraryOptions values{};
  for (int option = 0; option < 7; ++option) values[option] = K32(GetZantOptionValue)(option);
  return values;
}

// Sets every option of the library to `value`, so that a push that leaves one out shows.
inline void SetAllLibraryOptions(int value) {
  for (int option = 0; option < 7; ++option) K32(SetZantOptionValue)(option, value);
}
