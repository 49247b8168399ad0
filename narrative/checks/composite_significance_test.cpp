#include "composite_significance.h"

#include <gtest/gtest.h>

namespace {

// The library marks only the chosen level with "*"; a difference that reaches
// .05 reaches a chosen .15 as well.
TEST(CompositeSignificance, ADifferenceReachesTheChosenLevelOrAStricterOne) {
  const struct {
    const char* level;
    int compositeDiff;  // 0: .05 chosen, 1: .15 chosen
    bool reaches;
  } cases[] = {
      {".05*", 0, true}, {".15", 0, false}, {"ns", 0, false}, {"", 0, false},
      {".15*", 1, true}, {".05", 1, true},  {"ns", 1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReachesChosenLevel(c.level, c.compositeDiff), c.reaches) << c.level << " at " << c.compositeDiff;
  }
}

}  // namespace
