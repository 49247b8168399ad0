#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "core/missing.h"

// The position in `pairs`, a table of entries with `first` and `second`, of
// the pair of a and b in either order; MISSING when the table has none.
template <class Pairs>
int32_t FindPairIndex(const Pairs& pairs, int32_t a, int32_t b) {
  for (std::size_t pair = 0; pair < std::size(pairs); ++pair) {
    const auto& info = pairs[pair];
    if ((info.first == a && info.second == b) || (info.first == b && info.second == a)) {
      return static_cast<int32_t>(pair);
    }
  }
  return MISSING;
}
