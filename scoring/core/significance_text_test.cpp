/*
 * Tests SignificanceLevelText at, just below and well above both critical values. It also covers
 * negative differences, both chosen levels and chosen levels outside 0 and 1, and checks that any
 * MISSING input gives the empty text.
 */
#include "significance_text.h"

#include <gtest/gtest.h>

#include "missing.h"

namespace {

TEST(SignificanceText, LevelsAtAndAroundTheCriticalValues) {
  const SignificanceLevels levels = {".05", ".15"};
  // c05 is the strict and c15 the lenient critical value, passed in that order.
  const double c05 = 10.0;
  const double c15 = 7.5;
  const struct {
    double difference;
    int32_t chosen;
    const char* text;
  } cases[] = {
      {0.0, 0, "ns"},      {7.49, 0, "ns"},    {-7.49, 1, "ns"},
      {7.5, 0, ".15"},     {7.5, 1, ".15*"},   {-7.5, 1, ".15*"},  // equal to c15 reaches it
      {9.99, 1, ".15*"},   {9.99, 2, ".15"},
      {10.0, 0, ".05*"},   {10.0, 1, ".05"},   {-10.0, 0, ".05*"},  // equal to c05 reaches it
      {25.0, 0, ".05*"},   {25.0, -1, ".05"},
  };
  for (const auto& c : cases) {
    // Chosen levels 2 and -1 match neither level, so those texts carry no star.
    EXPECT_EQ(SignificanceLevelText(c.difference, c05, c15, levels, c.chosen), c.text)
        << c.difference << " chosen " << c.chosen;
  }
}

TEST(SignificanceText, EmptyWithoutAllThreeValues) {
  const SignificanceLevels levels = {".01", ".05"};
  EXPECT_EQ(SignificanceLevelText(MISSING_DOUBLE, 10.0, 7.5, levels, 0), "");
  EXPECT_EQ(SignificanceLevelText(3.0, MISSING_DOUBLE, 7.5, levels, 0), "");
  EXPECT_EQ(SignificanceLevelText(3.0, 10.0, MISSING_DOUBLE, levels, 0), "");
  // With other labels, 8.0 lies between 7.5 and 10.0, so it gets the lenient label ".05", starred
  // for level 1.
  EXPECT_EQ(SignificanceLevelText(8.0, 10.0, 7.5, levels, 1), ".05*") << "other labels";
}

}  // namespace
