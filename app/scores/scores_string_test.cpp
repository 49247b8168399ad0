#include "scores/scores_string.h"

#include <gtest/gtest.h>

namespace {

TEST(ScoresString, EveryScoreOrMinusOneIsFollowedByAComma) {
  struct Case {
    QStringList scores;
    const char* stored;
  };
  const Case cases[] = {
      {{}, ""},
      {{"12"}, "12,"},
      {{""}, "-1,"},
      {{"12", "", "0", "133"}, "12,-1,0,133,"},
  };
  for (const Case& c : cases) EXPECT_EQ(BuildScoresString(c.scores), QLatin1String(c.stored));
}

TEST(ScoresString, AZantRowWithOnlyItsFirstScore) {
  QStringList scores(21);
  scores[0] = QStringLiteral("12");
  EXPECT_EQ(BuildScoresString(scores), QStringLiteral("12,") + QStringLiteral("-1,").repeated(20));
}

}  // namespace
