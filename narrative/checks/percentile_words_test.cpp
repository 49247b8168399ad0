// A percentile rank as a number to compare with a cut-off: a bound stays on
// its own side of every whole rank.

#include "percentile_words.h"

#include <gtest/gtest.h>

namespace {

TEST(PercentileRankNumber, ABoundComparesBeyondItsNumber) {
  struct Case {
    const char* rank;
    double above;  // the number lies above this
    double below;  // and below this
  };
  const Case cases[] = {
      {"9", 8.9, 9.1}, {"50", 49.9, 50.1}, {" <1", 0, 1}, {"<1", 0, 1}, {">99", 99, 100}, {"<0.1", 0, 0.1},
      {">99.9", 99.9, 100}, {"", -0.1, 0.1},
  };
  for (const Case& c : cases) {
    const double number = PercentileRankNumber(c.rank);
    EXPECT_GT(number, c.above) << c.rank;
    EXPECT_LT(number, c.below) << c.rank;
  }
}

}  // namespace
