/*
 * Tests the MOX-III record exports by calling them by name through K32Call and K32CallText, so
 * each check goes through the exported C interface. The tests cover start-up values and reset,
 * option texts, the date of test and the age it yields, the bounds of every detail score, each
 * derived raw score and the details it depends on, the rounding of percent retention, and the name
 * lists. Helpers from mox_case_api set details and options. kValues and DerivedScores describe one
 * complete case, and the test computes that case's expected raw scores independently of the
 * library.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "kestrin_library.h"
#include "mox_case_api.h"

namespace {

using namespace mox_case_api;

// The largest value of each detail score.
constexpr int32_t kDetailMax[53] = {14, 25, 7,  25, 8,  25, 8,  48, 8,  8,  8,  8,  64, 12, 12, 12, 12, 12,
                                    12, 21, 16, 16, 40, 16, 14, 25, 7,  25, 8,  30, 48, 8,  24, 64, 12, 24,
                                    48, 7,  10, 10, 18, 34, 32, 10, 10, 18, 34, 32, 10, 10, 18, 34, 32};

// Checks the values a fresh record holds, then checks which of them ResetMoxData clears. The first
// part assumes the record has not been changed earlier in the process.
TEST(MoxRecordApi, StartUpValuesAndReset) {
  const struct {
    const char* getter;
    std::string text;
  } startUp[] = {
      {"GetMoxDateOfTest", "1/1/1972"}, {"GetMoxDateOfTestYear", "1972"}, {"GetMoxAgeYear", "32"},
      {"GetMoxAgeMonth", "3"},          {"GetMoxAgeDay", "18"},           {"GetMoxAge", "32 years, 3 months, 18 days"},
  };
  // The age here is measured against the start-up date of test, 1/1/1972.
  for (const auto& c : startUp) EXPECT_EQ(K32CallText(c.getter), c.text) << c.getter;
  EXPECT_EQ(K32Call<int32_t>("IsMoxDateOfTestValid"), 1);
  // Group 4 is the group that the start-up age of 32 years falls in.
  EXPECT_EQ(K32Call<int32_t>("GetMoxAgeGroup"), 4);
  const int16_t options[5] = {15, 0, 0, 0, 2};
  for (int32_t option = 0; option < 5; ++option) EXPECT_EQ(K32Call<int16_t>("GetMoxOptionValue", option), options[option]);
  // No detail score is set at start-up.
  for (int32_t detail = 0; detail < 53; ++detail) EXPECT_EQ(K32CallText("GetMoxDetailScore", detail), "") << detail;

  // A non-default option and a set detail let the checks below tell what the reset clears from
  // what it keeps.
  SetMoxOption(0, 20);
  ASSERT_EQ(SetDetail(24, 9), 1);
  K32Call("ResetMoxData");
  // Cleared date parts print -999, while the cleared age parts below print empty text.
  EXPECT_EQ(K32CallText("GetMoxDateOfTest"), "-999/-999/-999");
  for (const char* part : {"GetMoxDateOfTestMonth", "GetMoxDateOfTestDay", "GetMoxDateOfTestYear"}) {
    EXPECT_EQ(K32CallText(part), "-999") << part;
  }
  for (const char* part : {"GetMoxAgeYear", "GetMoxAgeMonth", "GetMoxAgeDay", "GetMoxAge"}) {
    EXPECT_EQ(K32CallText(part), "") << part;
  }
  EXPECT_EQ(K32Call<int32_t>("IsMoxDateOfTestValid"), 0);
  // With no valid date there is no age, so the group is the kMissing marker.
  EXPECT_EQ(K32Call<int32_t>("GetMoxAgeGroup"), kMissing);
  EXPECT_EQ(K32CallText("GetMoxDetailScore", int32_t{24}), "");
  EXPECT_EQ(K32Call<int16_t>("GetMoxOptionValue", int32_t{0}), 20) << "a reset keeps the options";
}

// Each option stores and echoes any value, and its text maps the value to a label. Values without
// a label, such as 3 or -1 for option 4, give empty text.
TEST(MoxRecordApi, OptionsAndTheirTexts) {
  const struct {
    int32_t option, value;
    std::string text;
  } cases[] = {
      {0, 15, "15"}, {0, -3, "-3"},   {1, 1, "90%"},  {1, 0, "95%"},  {1, 2, "90%"},   {2, 1, ".15"},
      {2, 0, ".05"}, {3, 1, ".05"},   {3, 0, ".01"},  {4, 0, "VIQ"},  {4, 1, "PIQ"},   {4, 2, "FSIQ"},
      {4, 3, ""},    {4, -1, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(K32Call<int32_t>("SetMoxOptionValue", c.option, c.value), c.value);
    EXPECT_EQ(K32Call<int16_t>("GetMoxOptionValue", c.option), c.value);
    EXPECT_EQ(K32CallText("GetMoxOption", c.option), c.text) << c.option << " = " << c.value;
  }
  // The value keeps its low 16 bits in the 16-bit getter.
  K32Call<int32_t>("SetMoxOptionValue", int32_t{0}, int32_t{65536 + 7});
  EXPECT_EQ(K32Call<int16_t>("GetMoxOptionValue", int32_t{0}), 7);
  // Indexes outside 0 to 4 are refused. The setter returns 0, and both getters report nothing.
  for (int32_t bad : {-1, 5}) {
    EXPECT_EQ(K32Call<int32_t>("SetMoxOptionValue", bad, int32_t{9}), 0);
    EXPECT_EQ(K32Call<int16_t>("GetMoxOptionValue", bad), 0);
    EXPECT_EQ(K32CallText("GetMoxOption", bad), "");
  }
}

// Each case writes all six date parts, so nothing carries over from the case before. The age is
// measured from the case's date of birth to the MOX date of test.
TEST(MoxRecordApi, DateOfTestPartsAndAge) {
  const struct {
    const char* birth[3];  // year, month, day
    const char* test[3];
    std::string age;       // GetMoxAge
    std::string years;     // GetMoxAgeYear
    int32_t ageGroup;
  } cases[] = {
      {{"1966", "5", "19"}, {"2000", "6", "19"}, "34 years, 1 month", "34", 4},
      {{"1966", "5", "20"}, {"2000", "6", "19"}, "34 years, 30 days", "34", 4},
      {{"1910", "6", "19"}, {"2000", "6", "19"}, "", "90", kMissing},
      {{"1910", "6", "20"}, {"2000", "6", "19"}, "89 years, 11 months, 30 days", "89", 12},
      {{"1984", "6", "20"}, {"2000", "6", "19"}, "", "15", kMissing},
      {{"1966", "5", "19"}, {"2000", "2", "30"}, "", "", kMissing},  // no such date
      {{"1966", "5", "19"}, {" 2000abc", "6", ""}, "", "", kMissing},
  };
  for (const auto& c : cases) {
    K32Call("SetCaseDateOfBirthYear", c.birth[0]);
    K32Call("SetCaseDateOfBirthMonth", c.birth[1]);
    K32Call("SetCaseDateOfBirthDay", c.birth[2]);
    K32Call("SetMoxDateOfTestYear", c.test[0]);
    K32Call("SetMoxDateOfTestMonth", c.test[1]);
    K32Call("SetMoxDateOfTestDay", c.test[2]);
    SCOPED_TRACE(K32CallText("GetMoxDateOfTest"));
    // For example, from 5/20/1966 to 6/19/2000 is 34 years and the 30 days from 20 May to 19 June.
    // The zero month part is dropped from the text.
    EXPECT_EQ(K32CallText("GetMoxAge"), c.age);
    EXPECT_EQ(K32CallText("GetMoxAgeYear"), c.years);
    // Exactly 90 years and 15 years both fall outside the groups, giving no text and kMissing
    // while the year part still prints. 89 years, 11 months, 30 days is still in group 12.
    EXPECT_EQ(K32Call<int32_t>("GetMoxAgeGroup"), c.ageGroup);
  }
  // The last case parsed the year 2000 from " 2000abc" and left the empty day at -999.
  EXPECT_EQ(K32CallText("GetMoxDateOfTest"), "6/-999/2000");
  // A null text is accepted and clears the day.
  K32Call("SetMoxDateOfTestDay", static_cast<const char*>(nullptr));
  EXPECT_EQ(K32CallText("GetMoxDateOfTestDay"), "-999");
  // The MOX-III age follows its own date of test, not the ZANT-III one.
  StartCase(40);
  // The case starts as a 40-year-old. Moving only the ZANT-III date of test must leave the MOX age
  // and group as they were.
  K32Call("SetZantDateOfTestYear", "2030");
  EXPECT_EQ(K32CallText("GetMoxAgeYear"), "40");
  EXPECT_EQ(K32Call<int32_t>("GetMoxAgeGroup"), kAgeGroup40);
}

// For every detail, 0 and its largest value are taken, while -1 and one past the largest value are
// refused. Text inputs are then tried on detail 1, whose largest value is 25.
TEST(MoxRecordApi, DetailScoresAtTheirBounds) {
  for (int32_t detail = 0; detail < 53; ++detail) {
    SCOPED_TRACE("detail " + std::to_string(detail));
    const int32_t max = kDetailMax[detail];
    EXPECT_EQ(SetDetail(detail, max), 1);
    EXPECT_EQ(SetDetail(detail, max + 1), 0);
    EXPECT_EQ(K32CallText("GetMoxDetailScore", detail), std::to_string(max)) << "a refusal changes nothing";
    EXPECT_EQ(SetDetail(detail, -1), 0);
    EXPECT_EQ(SetDetail(detail, 0), 1);
    EXPECT_EQ(K32CallText("GetMoxDetailScore", detail), "0");
  }
  const struct {
    const char* text;
    int32_t result;
    std::string stored;  // detail 1 afterwards, which holds 3 before each case
  } texts[] = {
      {"12abc", 1, "12"},   {" 7", 1, "7"},     {"abc", 1, "0"},          {"", 1, ""},
      {"-999", 0, "3"},     {"26", 0, "3"},     {"99999999999", 0, "3"},  {"-99999999999", 0, "3"},
      {"+25", 1, "25"},     {"5_", 1, "5"},
  };
  // Leading digits are read and the rest ignored. A text with no digits stores 0, while an empty
  // text clears the detail. Values outside 0 to 25, including -999 and numbers too large for 32
  // bits, are refused.
  for (const auto& c : texts) {
    ASSERT_EQ(SetDetail(1, 3), 1);
    EXPECT_EQ(K32Call<int32_t>("SetMoxDetailScore", int32_t{1}, c.text), c.result) << "'" << c.text << "'";
    EXPECT_EQ(K32CallText("GetMoxDetailScore", int32_t{1}), c.stored) << "'" << c.text << "'";
  }
  ASSERT_EQ(SetDetail(1, 3), 1);
  // A null text behaves like an empty one: it is accepted and clears the detail.
  EXPECT_EQ(K32Call<int32_t>("SetMoxDetailScore", int32_t{1}, static_cast<const char*>(nullptr)), 1);
  EXPECT_EQ(K32CallText("GetMoxDetailScore", int32_t{1}), "");
  // Indexes outside 0 to 52 are refused on set and read back empty.
  for (int32_t bad : {-1, 53}) {
    EXPECT_EQ(K32Call<int32_t>("SetMoxDetailScore", bad, "1"), 0);
    EXPECT_EQ(K32CallText("GetMoxDetailScore", bad), "");
  }
}

// A complete case: detail i holds kValues[i], every base of a retention nonzero.
constexpr int32_t kValues[53] = {11, 20, 5,  18, 6,  22, 7,  40, 3,  5,  6,  7,  50, 4,  6,  8,  10, 5,
                                 9,  13, 9,  7,  30, 10, 8,  15, 4,  12, 5,  25, 44, 6,  20, 47, 9,  21,
                                 30, 5,  7,  8,  12, 25, 20, 6,  7,  10, 20, 15, 9,  10, 16, 30, 28};

// One derived raw score: the getter and index that give it, its value when every detail holds
// kValues, and the details its formula reads.
struct Derived {
  const char* getter;
  int32_t score;
  int32_t value;                // with every detail of kValues
  std::set<int32_t> operands;   // the details whose absence makes it empty
};

// Expected value of a summed raw score. For example, primary score 0 is d1 + d3 + d5 = 20 + 18 +
// 22 = 60.
int32_t DetailSum(std::initializer_list<int32_t> details) {
  int32_t total = 0;
  for (int32_t d : details) total += kValues[d];
  return total;
}
int32_t Retention(int32_t kept, int32_t base) {
  const double v = 0.5 + 100.0 * kept / base;
  return v > 100 ? 100 : static_cast<int32_t>(v);
}

// Built once on the first call. Differences such as auditory 1, d5 - d3 = 22 - 18 = 4, can go
// negative. Retentions list the details of both their kept part and their base. For example,
// auditory 4 is 100 × 27 / 42 = 64.29, and adding 0.5 and truncating gives 64.
const std::vector<Derived>& DerivedScores() {
  const auto& v = kValues;
  static const std::vector<Derived> scores = {
      {"GetMoxPrimaryRawScore", 0, DetailSum({1, 3, 5}), {1, 3, 5}},
      {"GetMoxPrimaryRawScore", 1, v[7], {7}},
      {"GetMoxPrimaryRawScore", 2, DetailSum({8, 9, 10, 11}), {8, 9, 10, 11}},
      {"GetMoxPrimaryRawScore", 3, v[12], {12}},
      {"GetMoxPrimaryRawScore", 4, v[19], {19}},
      {"GetMoxPrimaryRawScore", 5, DetailSum({20, 21}), {20, 21}},
      {"GetMoxPrimaryRawScore", 6, DetailSum({25, 27}), {25, 27}},
      {"GetMoxPrimaryRawScore", 7, v[30], {30}},
      {"GetMoxPrimaryRawScore", 8, v[31], {31}},
      {"GetMoxPrimaryRawScore", 9, v[33], {33}},
      {"GetMoxPrimaryRawScore", 10, DetailSum({29, 32}), {29, 32}},
      {"GetMoxAuditoryRawScore", 0, DetailSum({1, 3}), {1, 3}},
      {"GetMoxAuditoryRawScore", 1, v[5] - v[3], {3, 5}},
      {"GetMoxAuditoryRawScore", 2, v[8], {8}},
      {"GetMoxAuditoryRawScore", 3, v[11] - v[8], {8, 11}},
      {"GetMoxAuditoryRawScore", 4, Retention(DetailSum({25, 27}), DetailSum({1, 5})), {1, 5, 25, 27}},
      {"GetMoxAuditoryRawScore", 5, Retention(v[31], v[11]), {11, 31}},
      {"GetMoxSupplementalRawScore", 0, v[0], {0}},
      {"GetMoxSupplementalRawScore", 1, DetailSum({2, 4, 6}), {2, 4, 6}},
      {"GetMoxSupplementalRawScore", 2, v[13], {13}},
      {"GetMoxSupplementalRawScore", 3, DetailSum({13, 14, 15, 16}), {13, 14, 15, 16}},
      {"GetMoxSupplementalRawScore", 4, v[16] - v[13], {13, 16}},
      {"GetMoxSupplementalRawScore", 5, v[13] - v[17], {13, 17}},
      {"GetMoxSupplementalRawScore", 6, v[16] - v[18], {16, 18}},
      {"GetMoxSupplementalRawScore", 7, DetailSum({38, 39, 40, 41, 42}), {38, 39, 40, 41, 42}},
      {"GetMoxSupplementalRawScore", 8, v[20], {20}},
      {"GetMoxSupplementalRawScore", 9, v[21], {21}},
      {"GetMoxSupplementalRawScore", 10, v[22], {22}},
      {"GetMoxSupplementalRawScore", 11, DetailSum({23, 24}), {23, 24}},
      {"GetMoxSupplementalRawScore", 12, DetailSum({26, 28}), {26, 28}},
      {"GetMoxSupplementalRawScore", 13, Retention(v[30], v[7]), {7, 30}},
      {"GetMoxSupplementalRawScore", 14, Retention(v[33], v[12]), {12, 33}},
      {"GetMoxSupplementalRawScore", 15, v[34], {34}},
      {"GetMoxSupplementalRawScore", 16, v[35], {35}},
      {"GetMoxSupplementalRawScore", 17, Retention(v[34], v[16]), {16, 34}},
      {"GetMoxSupplementalRawScore", 18, DetailSum({43, 44, 45, 46, 47}), {43, 44, 45, 46, 47}},
      {"GetMoxSupplementalRawScore", 19, v[36], {36}},
      {"GetMoxSupplementalRawScore", 20, DetailSum({48, 49, 50, 51, 52}), {48, 49, 50, 51, 52}},
      {"GetMoxSupplementalRawScore", 21, v[37], {37}},
      {"GetMoxSupplementalRawScore", 22, Retention(DetailSum({43, 44, 45, 46, 47}), DetailSum({38, 39, 40, 41, 42})),
       {38, 39, 40, 41, 42, 43, 44, 45, 46, 47}},
  };
  return scores;
}

// ASSERT_EQ in a void helper returns only from the helper on failure, and the calling test goes
// on.
void SetAllDetails() {
  for (int32_t detail = 0; detail < 53; ++detail) ASSERT_EQ(SetDetail(detail, kValues[detail]), 1) << detail;
}

// First checks every derived value with all details set. It then clears one detail at a time and
// checks that a score is empty exactly when that detail is among its operands.
TEST(MoxRecordApi, EveryFormulaAndEachOfItsOperands) {
  SetAllDetails();
  for (const Derived& d : DerivedScores()) {
    EXPECT_EQ(K32CallText(d.getter, d.score), std::to_string(d.value)) << d.getter << " " << d.score;
  }
  // Clearing one detail empties exactly the scores that name it.
  for (int32_t detail = 0; detail < 53; ++detail) {
    // The other 52 details stay set, so only the cleared one can empty a score.
    ClearDetail(detail);
    for (const Derived& d : DerivedScores()) {
      const bool named = d.operands.count(detail) != 0;
      EXPECT_EQ(K32CallText(d.getter, d.score).empty(), named)
          << d.getter << " " << d.score << " without detail " << detail;
    }
    // Restores the detail so the next round has only one detail missing.
    ASSERT_EQ(SetDetail(detail, kValues[detail]), 1);
  }
  // Indexes just before and just past each list give empty text. The lists hold 11 primary, 6
  // auditory and 23 supplemental scores.
  for (const char* getter : {"GetMoxPrimaryRawScore", "GetMoxAuditoryRawScore", "GetMoxSupplementalRawScore"}) {
    EXPECT_EQ(K32CallText(getter, int32_t{-1}), "") << getter;
  }
  EXPECT_EQ(K32CallText("GetMoxPrimaryRawScore", int32_t{11}), "");
  EXPECT_EQ(K32CallText("GetMoxAuditoryRawScore", int32_t{6}), "");
  EXPECT_EQ(K32CallText("GetMoxSupplementalRawScore", int32_t{23}), "");
}

// Drives supplemental 17 and auditory 4 through their details to check half-up rounding, the cap,
// and a zero base, which gives 0 whatever is kept.
TEST(MoxRecordApi, PercentRetentionRoundsHalfUpAndCapsAt100) {
  // Word Lists: supplemental score 17 is R(d34, d16), both 0 to 12.
  const struct {
    int32_t kept, base, percent;
  } cases[] = {
      {0, 0, 0}, {7, 0, 0},   {12, 0, 0},  {0, 12, 0},    {1, 8, 13},  // 12.5 rounds up
      {1, 3, 33}, {2, 3, 67}, {5, 12, 42}, {12, 12, 100}, {12, 11, 100}, {11, 10, 100},
  };
  // For example, 2 of 3 is 66.67, and adding 0.5 and truncating gives 67. 12 of 11 passes 100 and
  // is capped.
  for (const auto& c : cases) {
    ASSERT_EQ(SetDetail(34, c.kept), 1);
    ASSERT_EQ(SetDetail(16, c.base), 1);
    EXPECT_EQ(K32CallText("GetMoxSupplementalRawScore", int32_t{17}), std::to_string(c.percent))
        << "R(" << c.kept << ", " << c.base << ")";
  }
  // Logical Memory: auditory score 4 is R(d25 + d27, d1 + d5).
  const struct {
    int32_t d1, d5, d25, d27, percent;
  } logical[] = {{10, 0, 4, 3, 70}, {0, 0, 4, 3, 0}, {25, 25, 25, 25, 100}, {20, 25, 25, 25, 100}, {25, 24, 12, 12, 49}};
  // For example, 24 kept of 25 + 24 = 49 is 48.98, which rounds to 49. A base of 0 + 0 again gives
  // 0.
  for (const auto& c : logical) {
    SetDetail(1, c.d1);
    SetDetail(5, c.d5);
    SetDetail(25, c.d25);
    SetDetail(27, c.d27);
    EXPECT_EQ(K32CallText("GetMoxAuditoryRawScore", int32_t{4}), std::to_string(c.percent)) << c.d1 << " " << c.d5;
  }
  // Faces: 47 kept of 45 is 104.9 %, capped.
  SetDetail(30, 47);
  SetDetail(7, 45);
  EXPECT_EQ(K32CallText("GetMoxSupplementalRawScore", int32_t{13}), "100");
  // Supplemental 5 is d13 - d17, so 2 - 9 gives -7.
  SetDetail(13, 2);
  SetDetail(17, 9);
  EXPECT_EQ(K32CallText("GetMoxSupplementalRawScore", int32_t{5}), "-7");
}

// Checks entries at the start, middle and end of each list and the first index past it. The
// combined list holds 24 names, indexes 0 to 23.
TEST(MoxRecordApi, Names) {
  const struct {
    const char* getter;
    int32_t index;
    std::string name;
  } cases[] = {
      {"GetMoxDetailName", 0, "Total Score"},
      {"GetMoxDetailName", 4, "Story B - 1st Recall Thematic Unit"},
      {"GetMoxDetailName", 18, "Short Delay Recall"},
      {"GetMoxDetailName", 52, "Design E"},
      {"GetMoxDetailName", 53, ""},
      {"GetMoxPrimaryName", 2, "Verbal Paired Assoc I - Recall"},
      {"GetMoxPrimaryName", 10, "Auditory Recognition Delayed"},
      {"GetMoxPrimaryName", 11, ""},
      {"GetMoxAuditoryName", 3, "Learning Slope"},
      {"GetMoxAuditoryName", 5, "Percent Retention"},
      {"GetMoxAuditoryName", -1, ""},
      {"GetMoxSupplementalName", 6, "Contrast 2"},
      {"GetMoxSupplementalName", 20, "Copy Total"},
      {"GetMoxSupplementalName", 23, ""},
      {"GetMoxPrimaryIndexName", 5, "Auditory Recognition Delayed"},
      {"GetMoxPrimaryIndexName", 8, ""},
      {"GetMoxAuditoryCompositeName", 0, "Single Trial Learning"},
      {"GetMoxAuditoryCompositeName", 3, "Retrieval"},
      {"GetMoxAuditoryCompositeName", 4, ""},
      // The combined list puts Family Pictures II (P9) after Auditory Recognition Delayed (P10).
      {"GetMoxPrimaryAndSupplementalName", 1, "Thematic Total Score"},
      {"GetMoxPrimaryAndSupplementalName", 17, "Auditory Recognition Delayed"},
      {"GetMoxPrimaryAndSupplementalName", 18, "Family Pictures II - Recall"},
      {"GetMoxPrimaryAndSupplementalName", 23, "Copy Total"},
      {"GetMoxPrimaryAndSupplementalName", 24, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(K32CallText(c.getter, c.index), c.name) << c.getter << " " << c.index;
}

}  // namespace
