/*
 * Checks the ZANT-III token pass by running it over short texts against a test case's state,
 * either an empty one or one filled from the example client. ZantReplaced runs only the token
 * pass; FilledExample first loads the example scores and then fills the state, so a test can
 * overwrite single fields of a filled state before replacing. The cases cover replacement order,
 * how numbers, flags, ranks and rates read, the pair comparison, sorted indexes, band counts, mark
 * paragraphs, list joining and the size and ends of the pass's table.
 */
#include "zant_token_pass.h"

#include <gtest/gtest.h>

#include <array>

#include "qt_test_app.h"

#include "plain_token_target.h"
#include "zant_example_client.h"
#include "zant_fill.h"
#include "zant_tables.h"
#include "zant_test_case.h"

namespace {

// Replaces the text in a plain target and returns it, so each call starts from the given text and
// only this pass's rows apply.
QString ZantReplaced(ZantTestCase& test, const QString& text) {
  NarrativeContext context = test.context();
  PlainTokenTarget target(text);
  ZantTokenPass().run(context.inputs(), target);
  return target.text();
}

// Scores must be set before FillZantState, which derives the narrative state from them; the case
// is returned so a caller can chain on it.
ZantTestCase& FilledExample(ZantTestCase& test) {
  SetZantExampleClient(test.scores);
  NarrativeContext context = test.context();
  FillZantState(context);
  return test;
}

TEST(ZantTokenPass, TokensThatBeginLongerTokensComeAfterThem) {
  ZantTestCase test;
  FilledExample(test);
  // Marking Similarities "S" gives @bSSS a value distinct from the @SSS and @SSSS numbers.
  test.state().SubtestMark[std::size_t(ZantSubtest::Similarities)] = "S";
  // If @SSS ran before @SSSS, "@SSSS" would read "11S" instead of 9; likewise @VIQYes would become
  // "106Yes" and @WMISubRange "103SubRange".
  EXPECT_EQ(ZantReplaced(test, "@SSS @SSSS @bSSS @VIQYes @VIQ @WMISubRange @WMI"), "11 9 S True 106 Average 103");
}

TEST(ZantTokenPass, NumbersFlagsAndTextsAsTheReportShowsThem) {
  ZantTestCase test;
  FilledExample(test);
  ZantNarrativeState& s = test.state();
  // The rate text reaches the report as written, so "1.35" shows as "1.35%" and "1.35" rather than
  // a reformatted number.
  s.DSBFreqText = "1.35";  // no float stands between the library's text and the report
  s.MotorFlag = true;
  s.FSIQInterpretable = 2;
  // Shows each kind read back: MotorFlag true as -1, an unset visual flag as 0, FSIQInterpretable
  // 2 as "MAYBE", and the confidence level and interval as the filled state has them.
  EXPECT_EQ(ZantReplaced(test, "@DSBbRate% @DSBbrate; @PRFSIQ; @CL% @CIFSIQ; @MOTOR @VISUAL; @FSIQYes; @WMIYes; "
                           "@NbrSubTests; @EDUC @PEDUC; @VPDiffer @VPBRate; @adult @client"),
            "1.35% 1.35; 61; 95% 99-109; -1 0; MAYBE; 1; 14; 12 12; NS NE R; person client");
}

// A bound of the library stays a bound; a rate that rounds to 0 is less than its last step.
TEST(ZantTokenPass, PercentileRanksAndBaseRatesKeepTheLibrarysMeaning) {
  // Each case gives the rank and base-rate texts and the three replacements expected together; the
  // bare state keeps other tokens out of the way.
  const struct {
    const char* rank;
    const char* rate;
    const char* expected;
  } cases[] = {
      {"58", "54.4%", "58 | about 58 in 100 | about 54.4%"},
      {"<1", "0.0%", "below 1 | fewer than 1 in 100 | less than 0.1%"},
      {">99", "0%", "above 99 | more than 99 in 100 | less than 1%"},
      {"<0.1", "1.5%", "below 0.1 | fewer than 1 in 1,000 | about 1.5%"},
      {">99.9", "", "above 99.9 | more than 999 in 1,000 | "},
  };
  for (const auto& c : cases) {
    ZantTestCase test;
    test.state().PRFSIQ = c.rank;
    test.state().VPFrequencyText = c.rate;
    // The rank goes into the failure message so a broken case can be told apart.
    EXPECT_EQ(ZantReplaced(test, "@PRFSIQ | @ShareFSIQ | @VPBaseRate"), c.expected) << c.rank;
  }
}

TEST(ZantTokenPass, ThePairComparedAndTheSubtestsNotGiven) {
  ZantTestCase test;
  FilledExample(test);
  ZantNarrativeState& s = test.state();
  EXPECT_EQ(ZantReplaced(test, "@VPNames: @VPHigher over @VPLower by @VPPoints"),
            "Verbal IQ and Performance IQ: Verbal IQ (106) over Performance IQ (101) by 5");
  // Switching the comparison to the indexes renames the pair; with 112 above 95 the Performance
  // side becomes the higher one.
  s.VPCompared = ZantNarrativeState::Comparison::Indexes;
  s.VScore = 95;
  s.PScore = 112;
  s.VPDiff = 17;
  EXPECT_EQ(ZantReplaced(test, "@VPHigher over @VPLower by @VPPoints"),
            "Perceptual Organization Index (112) over Verbal Comprehension Index (95) by 17");

  // Digit Span stood in for by Letter-Number Sequencing is not counted for the VIQ.
  for (ZantSubtest missing : {ZantSubtest::Comprehension, ZantSubtest::DigitSpan, ZantSubtest::Similarities,
                              ZantSubtest::PictureArrangement}) {
    // A score of 0 counts as a subtest not given.
    s.SubtestScore[std::size_t(missing)] = 0;
  }
  // The missing four split by scale; the PSI list stays empty, shown between brackets.
  EXPECT_EQ(ZantReplaced(test, "@NotGivenVIQ / @NotGivenPIQ / @NotGivenFSIQ / @NotGivenVCI / @NotGivenWMI / [@NotGivenPSI]"),
            "Similarities and Comprehension / Picture Arrangement / Similarities, Comprehension and Picture "
            "Arrangement / Similarities / Digit Span / []");
  // Both language facts appear in one phrase, the language named in parentheses.
  s.Language = {.otherDominantLanguage = "Tagalog", .schooledAbroad = true};
  EXPECT_EQ(ZantReplaced(test, "@LanguageHistory"),
            "a dominant language other than English (Tagalog) and schooling outside the country");
}

TEST(ZantTokenPass, SortedIndexesAndTiedSubtests) {
  ZantTestCase test;
  FilledExample(test);
  // Position 1 is the highest sorted index and 4 the lowest; name, score, interval, range and
  // description all follow the same sort.
  EXPECT_EQ(ZantReplaced(test, "@IndexNamesShort(1) @SortedIndexScore(1) (@SortedCIScores(1), @IndexRange(1)); "
                           "@IndexNamesLong(4) to @IndexDescription(4) (@SortedIndexScore(4))"),
            "Verbal Comprehension Index 108 (101-114, Average); abilities to process visual information quickly "
            "to process more complex information (95)");
  // "(n)" names the last subtest of the sort; a tie for the lowest place lists every tied subtest
  // and turns "subtest" plural.
  EXPECT_EQ(ZantReplaced(test, "@VHighName / @VLowName / @PHighName / @PLowName / @VSortedSubtestName(1) / "
                           "@PSortedSubtestName(n) / @VSubRange / @PsubRange"),
            "Vocabulary subtest / Comprehension subtest / Matrix Reasoning subtest / Digit Symbol-Coding, "
            "Symbol Search and Object Assembly subtests / Vocabulary / Object Assembly / Average / Average");
}

TEST(ZantTokenPass, AClientWithoutScores) {
  ZantTestCase test;
  NarrativeContext context = test.context();
  FillZantState(context);
  // With no scores the counts and sorted scores read 0, the significance lists "NONE", ranks and
  // intervals empty, and a 0 score falls in the lowest range.
  EXPECT_EQ(ZantReplaced(test, "@VSortedSubtestName(1)|@VSortedSubtestName(n)|@NbrSubTests|@SortedIndexScore(1)|"
                           "@SortedIndexScore(4)|@WMISigif()|@PSISigif()|@VIQYes|@PRVCI|@CIVCI|@RangeWMI"),
            "Vocabulary|Letter-Number Sequencing|0|0|0|NONE|NONE|False|||Extremely Low");
}

// A sentence about the bands of the indexes says how many of how many, "All"
// when every available score shares the band.
TEST(ZantTokenPass, IndexBandCountsSayHowManyOfHowMany) {
  // Four index scores per case, 0 marking an index not available, which changes the wording to
  // "available".
  const struct {
    std::array<int, 4> scores;
    const char* expected;
  } cases[] = {
      {{100, 98, 95, 92}, "All of four index scores"},
      {{112, 100, 98, 95}, "Three of four index scores"},
      {{65, 60, 55, 0}, "All of three available index scores"},
      {{75, 65, 60, 0}, "Two of three available index scores"},
      {{62, 58, 0, 0}, "Both of two available index scores"},
  };
  for (const auto& c : cases) {
    ZantTestCase test;
    test.state().IndexScores = c.scores;
    EXPECT_EQ(ZantReplaced(test, "@IndexesInBand of @IndexesAvailable"), c.expected) << c.expected;
  }
}

// A mark paragraph names the subtests its rule found, in the scale's order.
TEST(ZantTokenPass, MarkParagraphsNameTheirSubtests) {
  ZantTestCase test;
  FilledExample(test);
  ZantNarrativeState& s = test.state();
  // Sets a subtest's mark and score together, since the name tokens look at both.
  const auto mark = [&](ZantSubtest subtest, const char* m, double score) {
    s.SubtestMark[std::size_t(subtest)] = m;
    s.SubtestScore[std::size_t(subtest)] = score;
  };
  mark(ZantSubtest::Vocabulary, "S", 14);
  mark(ZantSubtest::Information, "S", 17);
  mark(ZantSubtest::Similarities, "S", 13);
  mark(ZantSubtest::Arithmetic, "W", 6);
  mark(ZantSubtest::BlockDesign, "W", 3);
  EXPECT_EQ(ZantReplaced(test, "@VStrengthNames|@VWeaknessNames|@Names4020|@Names4025|@Names4040|@Names5045|@PStrengthNames"),
            "Vocabulary, Similarities and Information|Arithmetic|Vocabulary and Similarities|Information|Arithmetic|"
            "Block Design|");
}

// Checked on a bare and a filled case, the second after another replacement ran on the same case.
TEST(ZantTokenPass, IndexRangesIsAlwaysEmpty) {
  ZantTestCase first;
  EXPECT_EQ(ZantReplaced(first, "[@IndexRanges]"), "[]");
  ZantTestCase second;
  FilledExample(second);
  ZantReplaced(second, "@IndexRange(4)");
  EXPECT_EQ(ZantReplaced(second, "[@IndexRanges]"), "[]") << "nothing of an earlier pass stands in its place";
}

TEST(ZantTokenPass, ListsJoinTheirEntries) {
  // Entries that are empty or only blanks are dropped before joining.
  EXPECT_EQ(DetokenizeList({}), "NONE");
  EXPECT_EQ(DetokenizeList({"", " "}), "NONE");
  EXPECT_EQ(DetokenizeList({" Arithmetic ", "", "Digit Span"}), "Arithmetic, Digit Span");
}

TEST(ZantTokenPass, HoldsEveryReplacementInOrder) {
  const TokenPass& pass = ZantTokenPass();
  // The count and the two ends guard against rows lost, added or reordered.
  EXPECT_EQ(pass.rows.size(), 183u);
  EXPECT_EQ(pass.rows.front().token, "@VPNames");
  EXPECT_EQ(pass.rows.back().token, "@PSI");
  EXPECT_EQ(pass.homeTable, ParagraphTable::Zant);
}

}  // namespace
