/*
 * Checks the list helpers and GetHighLowNames against concrete score lists, showing each expected
 * result. The sort cases pin down that ties keep their input order and that names follow the same
 * permutation. The band cases cover each band boundary on its own and in pairs, with a missing
 * subtest counted as 0. The counting cases cover empty lists, unknown operators and missing
 * scores.
 */
#include "zant_lists.h"

#include <gtest/gtest.h>

#include "qt_test_app.h"

#include "zant_tied_names.h"

namespace {

TEST(ZantLists, SortingKeepsTiesInTheirOrderAndMovesTheirNamesWithThem) {
  // POI, PSI, VCI, WMI: PSI and WMI tie, so PSI stays before WMI.
  std::vector<int> scores = {99, 103, 108, 103};
  std::vector<int> permutation;
  SortIndexes(scores, permutation);
  EXPECT_EQ(scores, (std::vector<int>{108, 103, 103, 99}));
  // Position 0 now holds old position 2 (108), and the tied 103s keep old positions 1 then 3.
  EXPECT_EQ(permutation, (std::vector<int>{2, 1, 3, 0}));
  QStringList names = {"POI", "PSI", "VCI", "WMI"};
  // Each name moves with its score, so VCI leads and PSI stays ahead of WMI.
  ReorderNames(permutation, names);
  EXPECT_EQ(names, (QStringList{"VCI", "PSI", "WMI", "POI"}));

  // Both zeros sink to the end and keep their order, old position 0 before old position 2.
  std::vector<int> missing = {0, 95, 0, 103};
  SortIndexes(missing, permutation);
  EXPECT_EQ(missing, (std::vector<int>{103, 95, 0, 0}));
  EXPECT_EQ(permutation, (std::vector<int>{3, 1, 0, 2}));
}

TEST(ZantLists, LeadingScoresStopAtTheFirstMissingOne) {
  EXPECT_EQ(CountLeadingScores({12, 10, 9}), 3);
  EXPECT_EQ(CountLeadingScores({12, 10, 0, 0}), 2);
  // A list that begins with 0 has no leading scores.
  EXPECT_EQ(CountLeadingScores({0, 0}), 0);
}

TEST(ZantLists, SubtestRangeTextNamesTheBandsOfTheHighestAndTheLowest) {
  const struct {
    std::vector<int> scores;
    const char* expected;
  } cases[] = {
      {{16, 16}, "Superior"},
      {{15, 13}, "Above Average"},
      {{12, 8}, "Average"},
      {{7, 5}, "Below Average"},
      {{4, 1}, "Far Below Average"},
      {{16, 15}, "Superior to Above Average"},
      {{13, 12}, "Above Average to Average"},
      {{8, 7}, "Average to Below Average"},
      {{5, 4}, "Below Average to Far Below Average"},
      {{11, 10, 0}, "Average to Far Below Average"},  // a missing subtest counts as 0
      {{0, 0, 0}, "Far Below Average"},
  };
  // The expected text is streamed as the failure message so a failing case names itself.
  for (const auto& c : cases) EXPECT_EQ(SubtestRangeText(c.scores), c.expected) << c.expected;
}

// A sentence names the bands from low to high, and more than one as ranges.
TEST(ZantLists, SubtestBandsWordsRunFromLowToHigh) {
  EXPECT_EQ(SubtestBandsWords({12, 9, 8}), "the Average range");
  // The highest is Superior and the lowest Above Average, and the sentence names the lower band
  // first.
  EXPECT_EQ(SubtestBandsWords({17, 14}), "the Above Average to Superior ranges");
  EXPECT_EQ(SubtestBandsWords({13, 10, 6}), "the Below Average to Above Average ranges");
  // An empty list gives an empty string.
  EXPECT_EQ(SubtestBandsWords({}), "");
}

TEST(ZantLists, CountingTestsOverScores) {
  // The trailing 0 is a missing score and takes part in every count.
  const std::vector<int> cells = {112, 108, 95, 0};
  EXPECT_TRUE(AllTestsInRange({95, 108}, 90, 109));
  // False because 112 lies outside 0..109, even though the 0 lies inside.
  EXPECT_FALSE(AllTestsInRange(cells, 0, 109));
  EXPECT_FALSE(AllTestsInRange({}, 0, 200)) << "an empty list holds no test";
  // Only 108 and 95 lie in 90..109, two entries, so three fails while two passes on the next line.
  EXPECT_FALSE(Any3Tests(cells, 90, 109));
  EXPECT_TRUE(Any_X_Tests(2, cells, 90, 109));
  EXPECT_TRUE(AllScoresCompare(cells, "<=", 112));
  // 112 is not below 112, so the test fails on the first entry.
  EXPECT_FALSE(AllScoresCompare(cells, "<", 112));
  EXPECT_TRUE(AllScoresCompare({}, ">", 500));
  EXPECT_TRUE(AllScoresCompare(cells, "!=", 500)) << "an unknown operator holds";
  // 112, 108 and 95 all meet >= 95; with > on the next line only 112 and 108 do.
  EXPECT_TRUE(Any3IndexScores(cells, ">=", 95));
  EXPECT_FALSE(Any3IndexScores(cells, ">", 95));
  // The two zeros meet <= 69, so missing indexes are enough to reach a count of two.
  EXPECT_TRUE(Any_X_IndexScores(2, {0, 0, 101, 99}, "<=", 69)) << "missing indexes count as low";
  EXPECT_TRUE(Any_X_IndexScores(4, cells, "?", 0)) << "an unknown operator counts every entry";
  EXPECT_TRUE(Any_X_IndexScores(1, {100}, "=", 100));
}

TEST(ZantTiedNames, TiedSubtestsAreNamedInTheScalesFixedOrder) {
  // The fixed order in which tied subtests are named, whatever their order in the score list.
  const QStringList order = {"Vocabulary", "Similarities", "Arithmetic", "Digit Span",
                             "Information", "Comprehension", "Letter-Number Sequencing"};
  const struct {
    std::vector<int> scores;
    QStringList names;  // in score order
    const char* high;
    const char* low;
  } cases[] = {
      {{12, 12, 10, 9, 9, 9, 8},
       {"Information", "Vocabulary", "Similarities", "Arithmetic", "Comprehension", "Digit Span",
        "Letter-Number Sequencing"},
       "Vocabulary and Information subtests", "Letter-Number Sequencing subtest"},
      {{10, 10, 10, 10, 10, 10, 10},
       {"Comprehension", "Vocabulary", "Letter-Number Sequencing", "Similarities", "Arithmetic", "Digit Span",
        "Information"},
       "Vocabulary, Similarities, Arithmetic, Digit Span, Information, Comprehension and Letter-Number Sequencing "
       "subtests",
       "Vocabulary, Similarities, Arithmetic, Digit Span, Information, Comprehension and Letter-Number Sequencing "
       "subtests"},
      {{14, 9, 9, 9},
       {"Arithmetic", "Digit Span", "Similarities", "Vocabulary"},
       "Arithmetic subtest", "Vocabulary, Similarities and Digit Span subtests"},
  };
  for (const auto& c : cases) {
    QString high;
    QString low;
    // The expected texts show tied subtests at the top or bottom named in the fixed order: the 12s
    // come out as Vocabulary then Information, and the three 9s in the last case as Vocabulary,
    // Similarities and Digit Span.
    GetHighLowNames(c.scores, c.names, high, low, order);
    EXPECT_EQ(high, c.high);
    EXPECT_EQ(low, c.low);
  }
}

}  // namespace
