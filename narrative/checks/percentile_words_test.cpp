// A percentile rank as a number to compare with a cut-off: a bound stays on
// its own side of every whole rank; and as the words of every percentile
// token of the reports.

#include "percentile_words.h"

#include <gtest/gtest.h>

#include "mox_token_pass.h"
#include "plain_token_target.h"
#include "table_score_source.h"
#include "zant_token_pass.h"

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

namespace percentile_tokens {

// Every percentile token of the ZANT-III and MOX-III passes reads the
// library's text through the same words: a bound stays a bound.
TEST(PercentileTokens, EveryPercentileTokenOfBothPartsKeepsTheLibrarysBound) {
  using Z = ZantNarrativeState;
  using M = MoxNarrativeState;
  struct Token {
    const char* token;
    QString Z::*zant;
    QString M::*mox;
  };
  const Token tokens[] = {
      {"@PRFSIQ", &Z::PRFSIQ, nullptr},
      {"@PRVIQ", &Z::PRVIQ, nullptr},
      {"@PRPIQ", &Z::PRPIQ, nullptr},
      {"@PRVCI", &Z::PRVCI, nullptr},
      {"@PRPOI", &Z::PRPOI, nullptr},
      {"@PRWMI", &Z::PRWMI, nullptr},
      {"@PRPSI", &Z::PRPSI, nullptr},
      {"@WMPR", nullptr, &M::WMPercentile},
      {"@IMMPR", nullptr, &M::IMMPercentile},
      {"@GMPR", nullptr, &M::GMPercentile},
      {"@STLRNCOM", nullptr, &M::STLPercentileText},
      {"@LRNCOM", nullptr, &M::LSPercentileText},
      {"@AUDRETPR", nullptr, &M::RetentionPercentileText},
      {"@FACESRETPR", nullptr, &M::FacesRetentionPercentileText},
      {"@FAMPRETPR", nullptr, &M::FamPicRetentionPercentileText},
  };
  const struct {
    const char* library;
    const char* words;
  } ranks[] = {{" <1", "below 1"}, {">99", "above 99"}, {"37", "37"}};
  for (const Token& token : tokens) {
    for (const auto& rank : ranks) {
      NarrativeStates states;
      if (token.zant) states.zant.*token.zant = rank.library;
      if (token.mox) states.mox.*token.mox = rank.library;
      const TableScoreSource scores;
      const NarrativeSources sources{.scores = scores};
      const NarrativeWriters writers;
      PlainTokenTarget target(QStringLiteral("percentile rank %1;").arg(QLatin1String(token.token)));
      (token.zant ? ZantTokenPass() : MoxPass()).run({sources, states, writers}, target);
      EXPECT_EQ(target.text(), QStringLiteral("percentile rank %1;").arg(QLatin1String(rank.words)))
          << token.token << " at " << rank.library;
    }
  }
}

}  // namespace percentile_tokens
