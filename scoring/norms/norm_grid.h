#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/missing.h"

// Fixed norm tables of any rank, e.g. Grid<double, 21, 13>, and their MISSING start.

template <class T, std::size_t... Sizes>
struct NormGridOf;
template <class T, std::size_t N>
struct NormGridOf<T, N> {
  using type = std::array<T, N>;
};
template <class T, std::size_t N, std::size_t... Rest>
struct NormGridOf<T, N, Rest...> {
  using type = std::array<typename NormGridOf<T, Rest...>::type, N>;
};

template <class T, std::size_t... Sizes>
using Grid = typename NormGridOf<T, Sizes...>::type;

// Sets every number of a table (or of a single value) to MISSING.
template <class T>
void FillMissing(T& value) {
  if constexpr (std::is_same_v<T, double>) {
    value = MISSING_DOUBLE;
  } else if constexpr (std::is_same_v<T, int32_t>) {
    value = MISSING;
  } else {
    for (auto& element : value) FillMissing(element);
  }
}
