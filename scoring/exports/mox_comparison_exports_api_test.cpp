/*
 * Tests the comparison exports through the loaded library, calling each one by its name. The
 * fixture writes synthetic norm files in which a scaled score equals the raw score clamped to
 * 1..19 and each index score is 40 plus its sum of scaled scores. Each test then writes its own
 * table of critical values or frequencies before calling Load. It sets raw scores and option slot
 * 2, and checks the texts and flags against numbers that follow from those rules.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kestrin_library.h"
#include "mox_case_api.h"

namespace {

using namespace mox_case_api;

// The fixture: scaled score = raw score (1 to 19) at the AgeGroup of a
// 40-year-old, index score = 40 + sum; critical values chosen per test.
class MoxComparisonsApi : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both lambdas clamp the raw score, so a raw score of 0 scales to 1 and one of 25 scales to
    // 19. The second argument of scaled is ignored.
    const auto scaled = [](int32_t raw, int32_t) { return std::clamp(raw, 1, 19); };
    const auto reference = [](int32_t raw) { return std::clamp(raw, 1, 19); };
    const char* primaryFiles[] = {"LMITS.TXT", "FACETS.TXT", "VPALRN.TXT", "FPCI14.TXT", "SPTS.TXT",
                                  "LMDTS.TXT", "FC2TS.TXT",  "FPCD14.TXT", "LMDVPA.TXT"};
    // These maxima pair with primaryFiles by position. The loop runs over primaryFiles, so both
    // arrays need the same length.
    const int32_t primaryMax[] = {75, 48, 32, 64, 32, 50, 48, 64, 54};
    for (std::size_t i = 0; i < std::size(primaryFiles); ++i) {
      folder_.Write(primaryFiles[i], ScaledScoresText(0, primaryMax[i], scaled, reference));
    }
    folder_.Write("VPA2CTS.TXT", ScaledScoresText(0, 8, scaled, reference));
    folder_.Write("S18WTS.TXT", ScaledScoresText(0, 40, scaled, reference));  // supplemental 10
    const char* indexFiles[8] = {"AUDIMM.TXT", "VISIMM.TXT", "IMM.TXT", "AUDDEL.TXT",
                                 "VISDEL.TXT", "DELREC.TXT", "GMI.TXT", "WMI.TXT"};
    // Each value is the largest possible sum of scaled scores: 19 is one subtest at 19, 38 is two,
    // 76 is four and 95 is five.
    const int32_t maxSums[8] = {38, 38, 76, 38, 38, 19, 95, 38};
    for (int32_t index = 0; index < 8; ++index) {
      folder_.Write(indexFiles[index], IndexNormsText(maxSums[index], [](int32_t sum) { return 40 + sum; }));
    }
  }
  void Load() {
    ASSERT_EQ(folder_.Load(), K32_NORMS_LOADED);
    StartCase();
  }

  MoxNormFolder folder_;
};

// Auditory Immediate (index 0) is 40 + s0 + s2, Visual Immediate (index 1) 40 + s1 + s3.
void SetImmediateDifference(int32_t difference) {
  // Setting subtests 1 and 3 to 10 puts Visual Immediate at 60. The auditory sum 20 + difference
  // is then split between subtests 0 and 2. For example, a difference of 9 gives 29, which is set
  // as 15 and 14. A difference of -14 gives 6, set as 3 and 3.
  SetPrimaryRaw(1, 10);
  SetPrimaryRaw(3, 10);
  const int32_t auditory = 20 + difference;
  SetPrimaryRaw(0, (auditory + 1) / 2);
  SetPrimaryRaw(2, auditory / 2);
}

TEST_F(MoxComparisonsApi, IndexPairSignificanceAtExactlyTheCriticalValues) {
  // Pair 0 at the case's AgeGroup: .15 at 10.00, .05 at 14.00; elsewhere values no difference reaches.
  folder_.Write("TAB_F1.TXT", IndexPairSigsText([](int32_t pair, int32_t group, int32_t level) {
    // Every other age group gets 90, which no difference here reaches. A lookup at the wrong group
    // would therefore read ns. Pairs other than 0 get 20 + pair, which is checked further down.
    if (group != kAgeGroup40) return 90.0;
    return pair == 0 ? (level == 1 ? 10.0 : 14.0) : 20.0 + pair;
  }));
  Load();
  // Option 0 shows the .05 critical value and stars a .05 level. Option 1 shows the .15 value and
  // stars a .15 level. For example, a difference of 14 under option 1 reaches .05 and shows it
  // unstarred beside 10.00. A sign makes no difference, so -14 reads like 14, and a difference
  // equal to the critical value counts.
  const struct {
    int32_t difference, option;
    const char* level;
    const char* critical;
  } cases[] = {
      {9, 0, "ns", "14.00"},    {10, 0, ".15", "14.00"},  {10, 1, ".15*", "10.00"}, {13, 1, ".15*", "10.00"},
      {14, 0, ".05*", "14.00"}, {14, 1, ".05", "10.00"},  {15, 0, ".05*", "14.00"}, {-14, 0, ".05*", "14.00"},
      {-10, 1, ".15*", "10.00"}, {-9, 1, "ns", "10.00"},
      // Another option value: no critical value at that level, and no level marked.
      {14, 2, ".05", ""},       {10, -1, ".15", ""},
  };
  for (const auto& c : cases) {
    SetImmediateDifference(c.difference);
    SetMoxOption(2, c.option);
    ASSERT_EQ(K32CallText("GetMoxPrimaryIndexDiff", int32_t{0}, int32_t{1}), std::to_string(c.difference));
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexDiff", int32_t{1}, int32_t{0}), std::to_string(-c.difference));
    // Both orders must give the same level and critical value, while the difference itself changes
    // sign.
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{1, 0}}) {
      EXPECT_EQ(K32CallText("GetMoxPrimaryIndexSigLevel", a, b), c.level) << c.difference << " option " << c.option;
      EXPECT_EQ(K32CallText("GetMoxPrimaryIndexSig", a, b), c.critical) << c.difference << " option " << c.option;
    }
  }
  // No pair: a difference, but no critical value, level or frequency.
  SetMoxOption(2, 0);
  // Indices 0 and 2 form no pair, so only their difference is filled. An index with itself, or
  // index 8, gets no texts, and 8 gets no difference either.
  EXPECT_NE(K32CallText("GetMoxPrimaryIndexDiff", int32_t{0}, int32_t{2}), "");
  for (const char* getter : {"GetMoxPrimaryIndexSig", "GetMoxPrimaryIndexSigLevel", "GetMoxPrimaryIndexFreq"}) {
    EXPECT_EQ(K32CallText(getter, int32_t{0}, int32_t{2}), "") << getter;
    EXPECT_EQ(K32CallText(getter, int32_t{0}, int32_t{0}), "") << getter;
    EXPECT_EQ(K32CallText(getter, int32_t{0}, int32_t{8}), "") << getter;
  }
  EXPECT_EQ(K32CallText("GetMoxPrimaryIndexDiff", int32_t{0}, int32_t{8}), "");
  // The pairs and their critical values in either order.
  const int32_t pairs[8][2] = {{0, 1}, {0, 3}, {1, 4}, {3, 5}, {3, 4}, {2, 6}, {2, 7}, {6, 7}};
  for (int32_t pair = 1; pair < 8; ++pair) {
    const std::string critical = Fixed2(20.0 + pair);
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexSig", pairs[pair][0], pairs[pair][1]), critical) << pair;
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexSig", pairs[pair][1], pairs[pair][0]), critical) << pair;
  }
  // A missing index score empties the difference and its texts.
  K32Call<int32_t>("SetMoxDetailScore", int32_t{12}, "");
  for (const char* getter : {"GetMoxPrimaryIndexDiff", "GetMoxPrimaryIndexSigLevel", "GetMoxPrimaryIndexFreq"}) {
    EXPECT_EQ(K32CallText(getter, int32_t{0}, int32_t{1}), "") << getter;
  }
  // The critical value comes from the norms alone, so clearing a score leaves it in place.
  EXPECT_EQ(K32CallText("GetMoxPrimaryIndexSig", int32_t{0}, int32_t{1}), "14.00") << "needs no scores";
}

TEST_F(MoxComparisonsApi, IndexPairSignificanceNeedsBothCriticalValues) {
  folder_.Write("TAB_F1.TXT", IndexPairSigsText([](int32_t pair, int32_t, int32_t level) {
    // -999 marks a missing norm value. With every .05 value missing, the .15 value still shows,
    // but no level is given.
    return level == 0 ? -999.0 : 10.0;  // no .05 values
  }));
  Load();
  SetImmediateDifference(3);
  SetMoxOption(2, 1);
  EXPECT_EQ(K32CallText("GetMoxPrimaryIndexSig", int32_t{0}, int32_t{1}), "10.00");
  EXPECT_EQ(K32CallText("GetMoxPrimaryIndexSigLevel", int32_t{0}, int32_t{1}), "");
}

TEST_F(MoxComparisonsApi, FrequencyOfTheAbsoluteDifference) {
  // TAB_F2.TXT: the entry of difference d for pair p is d + p / 10.
  std::string text = "Fixture\nDiscrepancy\tVis-Imm\n";
  for (int32_t d = 40; d >= 0; --d) {
    text += std::to_string(d);
    for (int32_t pair = 0; pair < 8; ++pair) AppendField(text, std::to_string(d) + "." + std::to_string(pair));
    text += "\n";
  }
  folder_.Write("TAB_F2.TXT", text);
  Load();
  // Immediate Memory (index 2) against General Memory (index 6) is pair 5.
  const struct {
    int32_t immediate[4];  // s0 to s3
    int32_t general[5];    // s6 to s10
    int32_t difference;
    const char* freq;
  } cases[] = {
      {{5, 5, 5, 5}, {4, 4, 4, 4, 4}, 0, "0.5%"},
      {{6, 5, 5, 5}, {4, 4, 4, 4, 4}, 1, "1.5%"},
      {{5, 5, 5, 5}, {5, 5, 5, 5, 4}, -4, "4.5%"},
      {{15, 15, 15, 15}, {4, 4, 4, 4, 4}, 40, "40.5%"},
      {{19, 19, 19, 19}, {1, 1, 1, 1, 1}, 71, "40.5%"},
      {{1, 1, 1, 1}, {10, 10, 8, 10, 13}, -47, "40.5%"},
  };
  const int32_t generalSubtests[5] = {6, 7, 8, 9, 10};
  for (const auto& c : cases) {
    for (int32_t i = 0; i < 4; ++i) SetPrimaryRaw(i, c.immediate[i]);
    for (int32_t i = 0; i < 5; ++i) SetPrimaryRaw(generalSubtests[i], c.general[i]);
    ASSERT_EQ(K32CallText("GetMoxPrimaryIndexDiff", int32_t{2}, int32_t{6}), std::to_string(c.difference));
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexFreq", int32_t{2}, int32_t{6}), c.freq) << c.difference;
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexFreq", int32_t{6}, int32_t{2}), c.freq) << c.difference;
  }
}

TEST_F(MoxComparisonsApi, PrimarySubtestPairsByTheTriangleRule) {
  // Above the diagonal (.15) 3, below it (.05) 5; the pair (1, 3) has no values.
  folder_.Write("TAB_F3.TXT", PairSigsText(11, [](int32_t row, int32_t column) {
    if (std::min(row, column) == 1 && std::max(row, column) == 3) return -999.0;
    return row < column ? 3.0 : 5.0;
  }));
  Load();
  // Option 1 compares against the upper-triangle value 3, and option 0 against the lower value 5.
  // A difference equal to the critical value counts: 10 against 7 is flagged under option 1, and
  // 10 against 5 under option 0. Options 2 and -1 never flag, even at 9 apart.
  const struct {
    int32_t s0, s2, option;
    int16_t significant;
  } cases[] = {
      {10, 8, 1, 0}, {10, 7, 1, 1}, {7, 10, 1, 1}, {10, 6, 0, 0}, {10, 5, 0, 1},
      {5, 10, 0, 1}, {10, 1, 2, 0}, {10, 1, -1, 0},
  };
  for (const auto& c : cases) {
    SetPrimaryRaw(0, c.s0);
    SetPrimaryRaw(2, c.s2);
    SetMoxOption(2, c.option);
    EXPECT_EQ(K32Call<int16_t>("IsMoxPrimaryDiffSignificant", int32_t{0}, int32_t{2}), c.significant)
        << c.s0 << " " << c.s2 << " option " << c.option;
    EXPECT_EQ(K32Call<int16_t>("IsMoxPrimaryDiffSignificant", int32_t{2}, int32_t{0}), c.significant);
  }
  SetMoxOption(2, 1);
  SetPrimaryRaw(1, 19);
  SetPrimaryRaw(3, 1);
  // Subtests 1 and 3 are 18 apart, but the pair holds -999. Subtest 0 still holds 10 from the last
  // case, so 19 against 10 clears the .15 value of 3.
  EXPECT_EQ(K32Call<int16_t>("IsMoxPrimaryDiffSignificant", int32_t{1}, int32_t{3}), 0) << "no critical value";
  EXPECT_EQ(K32Call<int16_t>("IsMoxPrimaryDiffSignificant", int32_t{1}, int32_t{0}), 1);
  // A subtest compared with itself, subtest 11 and subtest -1 lie outside the eleven rows of the
  // table, and all of them read 0.
  EXPECT_EQ(K32Call<int16_t>("IsMoxPrimaryDiffSignificant", int32_t{2}, int32_t{2}), 0);
  EXPECT_EQ(K32Call<int16_t>("IsMoxPrimaryDiffSignificant", int32_t{1}, int32_t{11}), 0);
  EXPECT_EQ(K32Call<int16_t>("IsMoxPrimaryDiffSignificant", int32_t{-1}, int32_t{1}), 0);
  // The test expects clearing detail 12 to remove a score that this pair needs, so the flag drops
  // to 0.
  K32Call<int32_t>("SetMoxDetailScore", int32_t{12}, "");
  EXPECT_EQ(K32Call<int16_t>("IsMoxPrimaryDiffSignificant", int32_t{3}, int32_t{0}), 0) << "no scaled score";
}

TEST_F(MoxComparisonsApi, CombinedListPairsPrimaryAndSupplementalScores) {
  // Above the diagonal (.15) 2, below it (.05) 4.
  folder_.Write("TAB_F4.TXT", PairSigsText(24, [](int32_t row, int32_t column) { return row < column ? 2.0 : 4.0; }));
  Load();
  // Entry 17 is P10, entry 18 P9 (in that order), entry 11 S10, entry 0 P0.
  SetPrimaryRaw(10, 12);
  SetPrimaryRaw(9, 10);
  ASSERT_EQ(SetDetail(22, 15), 1);  // S10 = 15
  SetPrimaryRaw(0, 11);
  const struct {
    int32_t a, b, option;
    int16_t significant;
  } cases[] = {
      {17, 18, 1, 1}, {18, 17, 1, 1}, {17, 18, 0, 0}, {11, 0, 0, 1}, {0, 11, 0, 1},
      {0, 11, 2, 0},  {17, 0, 1, 0},  {17, 17, 1, 0}, {24, 0, 1, 0},
  };
  for (const auto& c : cases) {
    SetMoxOption(2, c.option);
    EXPECT_EQ(K32Call<int16_t>("IsMoxPrimaryAndSupplementalDiffSignificant", c.a, c.b), c.significant)
        << c.a << " " << c.b << " option " << c.option;
  }
  // With S10 cleared, entry 11 has no score, so the pair that was flagged before now reads 0.
  ClearDetail(22);
  SetMoxOption(2, 0);
  EXPECT_EQ(K32Call<int16_t>("IsMoxPrimaryAndSupplementalDiffSignificant", int32_t{11}, int32_t{0}), 0);
}

}  // namespace
