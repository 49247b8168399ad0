/*
 * Checks copying and termination, the empty text, null handling, and the upper limit on counts.
 */
#include "textalloc.h"

#include <gtest/gtest.h>

TEST(TextAlloc, CopiesUnitsAndTerminates) {
  const TextUnit units[] = {'A', 0x00E9, 'z'};
  TextResult text = TextAlloc(units, 3);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(TextLength(text), 3u);
  EXPECT_EQ(text[0], 'A');
  EXPECT_EQ(text[1], 0x00E9);
  EXPECT_EQ(text[2], 'z');
  // The NUL unit follows the last copied unit.
  EXPECT_EQ(text[3], 0);
  TextFree(text);
}

TEST(TextAlloc, EmptyTextIsNotNull) {
  TextResult text = TextAlloc(nullptr, 0);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(TextLength(text), 0u);
  // Even an empty text holds its NUL unit.
  EXPECT_EQ(text[0], 0);
  TextFree(text);
}

TEST(TextAlloc, NullIsHarmless) {
  EXPECT_EQ(TextLength(nullptr), 0u);
  TextFree(nullptr);
}

TEST(TextAlloc, RefusesCountsBeyondTheLengthPrefix) {
  // 0x80000000 lies just past the largest accepted count, 0x7FFFFFFE.
  EXPECT_EQ(TextAlloc(nullptr, 0x80000000u), nullptr);
}
