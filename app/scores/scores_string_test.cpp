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

TEST(ScoresString, ParseGivesEachSlotsValueWithMinusOneAsNoScore) {
  struct Case {
    const char* stored;
    int count;
    QStringList values;
  };
  const Case cases[] = {
      {"12,-1,0,133,", 4, {"12", "", "0", "133"}},
      // Values the text does not reach have no score.
      {"12,", 3, {"12", "", ""}},
      {"", 2, {"", ""}},
      // The last value needs no comma after it.
      {"5,6", 2, {"5", "6"}},
      // Values past the count are not read.
      {"1,2,3,", 2, {"1", "2"}},
      // Other texts are handed on as they stand, for the library to judge.
      {"99,x,", 2, {"99", "x"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseScoresString(c.stored, c.count), c.values) << c.stored;
}

TEST(ScoresString, ParseReadsBackWhatBuildWrote) {
  QStringList scores(53);
  scores[0] = QStringLiteral("14");
  scores[24] = QStringLiteral("0");
  scores[52] = QStringLiteral("32");
  EXPECT_EQ(ParseScoresString(BuildScoresString(scores), 53), scores);
}

}  // namespace
