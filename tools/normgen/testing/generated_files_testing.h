#pragma once

// Helpers of the tests that compare the generated norm files with the tables they were made from.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <type_traits>

#include "testing/whole_file.h"

// Compares two tables of any rank cell by cell; reports the first difference.
template <class T>
::testing::AssertionResult SameCells(const T& loaded, const T& expected, const std::string& where) {
  if constexpr (std::is_arithmetic_v<T>) {
    if (loaded == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << where << ": read " << loaded << ", generated " << expected;
  } else {
    if (std::size(loaded) != std::size(expected)) {
      return ::testing::AssertionFailure() << where << ": " << std::size(loaded) << " entries read, "
                                           << std::size(expected) << " generated";
    }
    for (std::size_t i = 0; i < std::size(expected); ++i) {
      auto result = SameCells(loaded[i], expected[i], where + "[" + std::to_string(i) + "]");
      if (!result) return result;
    }
    return ::testing::AssertionSuccess();
  }
}

// The lines of a file's text, each ended by CR LF.
inline int CountCrLfLines(const std::string& text) {
  int lines = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
  return lines;
}
