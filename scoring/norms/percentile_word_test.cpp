#include "norms/percentile_word.h"

#include <gtest/gtest.h>

namespace {

TEST(PercentileWord, Normalized) {
  const struct {
    const char* word;
    const char* text;
  } cases[] = {
      {"50", "50"},   {"99", "99"},     {"1", "1"},        {"12.5", "12"},  {"99.0", "99"},
      {"0.5", "<1"},  {"99.9", ">99"},  {"<0.1", "<1"},    {">99.9", ">99"},
      // A qualified extreme keeps its qualifier.
      {"<1", "<1"},   {">99", ">99"},
      // Other qualifiers are dropped.
      {"<5", "5"},    {">50", "50"},
      {"abc", "<1"},  {"1.", "1"},      {"123456789012345678", ">99"},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizePercentileWord(c.word, 15), c.text) << c.word;
}

TEST(PercentileWord, CutToTheLongestText) {
  EXPECT_EQ(NormalizePercentileWord("50abcdefghijklmnopq", 15), "50abcdefghijklm");
  EXPECT_EQ(NormalizePercentileWord(">99", 2), ">9");
  EXPECT_EQ(NormalizeQualifiedPercentileWord("50abcdefghijklmnopq", 15), "50abcdefghijklm");
}

TEST(PercentileWord, QualifiedWordsKeepTheirMeaning) {
  const struct {
    const char* word;
    const char* text;
  } cases[] = {
      {"16.0", "16"},  {"12.5", "12"},  {"99.0", "99"},   {"50", "50"},    {"1", "1"},
      {"99.9", ">99"}, {"0.5", "<1"},   {"abc", "<1"},    {"<0.1", "<1"},  {">99.9", ">99"},
      // The qualifier stays, where the unqualified rule would read ">99" as 0.
      {">99", ">99"},  {"<1", "<1"},    {"<5", "<5"},     {">50", ">50"},  {"<2.5", "<2"},
      // A qualifier that points away from the extreme is not overruled by it.
      {">0.5", ">0"},  {"<99.5", "<99"},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizeQualifiedPercentileWord(c.word, 15), c.text) << c.word;
}

}  // namespace
