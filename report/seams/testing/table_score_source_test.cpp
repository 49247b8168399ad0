/*
 * Checks the score-text conversions against tables of texts and their expected values. It also
 * checks TableScoreSource's answers for set, unset and failing getters, calling through the public
 * ScoreSource overloads.
 */
#include "table_score_source.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(LeadingNumber, ReadsTheLeadingNumberOfAScoreText) {
  const struct {
    const char* text;
    int expected;
  } cases[] = {{"", 0},       {"x", 0},    {"12", 12},   {"  12abc", 12}, {"-3", -3},
               {"+7", 7},     {"105*", 105}, {"95-113", 95}, {"1.5", 1},   {"99999999999999", 2147483647}};
  // "95-113" gives 95 because a '-' after the digits ends the number. "1.5" gives 1 because the
  // point ends it. The last case saturates at INT_MAX.
  for (const auto& c : cases) EXPECT_EQ(LeadingNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(LeadingDecimal, ReadsMeansFrequenciesAndCriticalValuesUnrounded) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {{"", 0},         {"%", 0},        {" <1", 0},  {"12.50%", 12.5}, {"14.9", 14.9}, {"-1.25", -1.25},
               {".5", 0.5},     {"7.", 7},       {"3.35", 3.35}, {" 2.6 ", 2.6}, {"4.1.2", 4.1},  {"12abc", 12}};
  // "4.1.2" gives 4.1 because only one point is read. "12abc" and " 2.6 " show that trailing text
  // is ignored.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingDecimal(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(WholeScore, RoundsTheLeadingNumberHalfToEven) {
  const struct {
    const char* text;
    int expected;
  } cases[] = {{"", 0}, {"x", 0}, {"104", 104}, {"10.50", 10}, {"11.50", 12}, {"10.51", 11}, {"-2.5", -2}, {"9.49", 9}};
  // "10.50" gives 10 and "-2.5" gives -2, so halves go to the even neighbour. "10.51" lies past
  // the half and rounds up to 11.
  for (const auto& c : cases) EXPECT_EQ(WholeScore(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(TableScoreSource, GivesWhatWasSetAndMissingValuesOtherwise) {
  TableScoreSource source;
  source.setText("GetZantScaledScore", {3}, "12").setNumber("GetZantSubtestSemValue", {3}, 1.25);

  EXPECT_EQ(source.text("GetZantScaledScore", {3}), "12");
  EXPECT_EQ(source.text("GetZantScaledScore", {4}), "");
  EXPECT_EQ(source.leadingNumber("GetZantScaledScore", {3}), 12);
  EXPECT_DOUBLE_EQ(source.number("GetZantSubtestSemValue", {3}), 1.25);
  // The arguments {} differ from {3}, so the value set for {3} is not found and the missing number
  // results.
  EXPECT_DOUBLE_EQ(source.number("GetZantSubtestSemValue", {}), kMissingNumber);
}

TEST(TableScoreSource, AFailingGetterThrowsAndOthersStillAnswer) {
  TableScoreSource source;
  source.setText("GetZantCompositeIQIndex", {2}, "104").failOn("GetZantScaledScore");

  // The getter throws even though no value was ever set for it, while another getter on the same
  // source still answers.
  EXPECT_THROW(source.text("GetZantScaledScore", {1}), std::runtime_error);
  EXPECT_EQ(source.text("GetZantCompositeIQIndex", {2}), "104");
}
