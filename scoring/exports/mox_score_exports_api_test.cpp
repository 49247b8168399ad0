/*
 * Tests the MOX-III score exports against a norm folder that the fixture writes itself, so each
 * expected value can be computed in the test. Scaled tables give the raw score only at a
 * 40-year-old's age group and 1 at every other group, so a lookup at the wrong age shows. The
 * tests cover scaled and reference scores, index sums with their percentiles, intervals and
 * classes, the auditory composites including Retrieval's rounding, supplemental percentages and
 * percentile ranks, and standard errors. SetUp loads the folder and starts a case in that age
 * group before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "kestrin_library.h"
#include "mox_case_api.h"

namespace {

using namespace mox_case_api;

// The fixture's tables read the raw score as the scaled score at the AgeGroup
// of a 40-year-old, and give 1 at every other age, so a score read at the wrong
// age shows; reference-group scores are one higher.
int32_t FixtureScaled(int32_t raw, int32_t ageGroup) { return ageGroup == kAgeGroup40 ? std::clamp(raw, 1, 19) : 1; }
// Does not depend on age, so it stays the same when the date of test moves. For example, raw 30
// gives 31, clamped to 19.
int32_t FixtureReference(int32_t raw) { return std::clamp(raw + 1, 1, 19); }
// Auditory scores are shifted by 10, so that slopes of 0 lie mid-scale.
int32_t AuditoryScaled(int32_t raw, int32_t ageGroup) { return FixtureScaled(raw + 10, ageGroup); }
// For example, an auditory slope of -5 gives a scaled score of 5 at the 40-year-old group and a
// reference score of 6.
int32_t AuditoryReference(int32_t raw) { return FixtureReference(raw + 10); }
// Index scores: 40 plus the sum; composite percentiles: the value plus 1 (Retrieval plus 69).
int32_t IndexScore(int32_t sum) { return 40 + sum; }

// Writes fixture tables and loads them before each test. A test that needs another table writes
// over one file and loads again.
class MoxScoresApi : public ::testing::Test {
 protected:
  void SetUp() override {
    // Subtest 4 has no file here, because it is scored on the ZANT-III table loaded below.
    const char* primaryFiles[11] = {"LMITS.TXT",  "FACETS.TXT",  "VPALRN.TXT", "FPCI14.TXT", "",          "SPTS.TXT",
                                    "LMDTS.TXT",  "FC2TS.TXT",   "VPA2CTS.TXT", "FPCD14.TXT", "LMDVPA.TXT"};
    // Highest raw score each table covers. Subtest 8 stops at 8, which is why the scaled test
    // skips larger raw scores for it.
    const int32_t primaryMax[11] = {75, 48, 32, 64, 21, 32, 50, 48, 8, 64, 54};
    for (int32_t subtest = 0; subtest < 11; ++subtest) {
      if (*primaryFiles[subtest] == '\0') continue;
      folder_.Write(primaryFiles[subtest], ScaledScoresText(0, primaryMax[subtest], FixtureScaled, FixtureReference));
    }
    const char* auditoryFiles[6] = {"LMI1TS.TXT", "LMLSLP.TXT", "VPAATS.TXT", "VPALSP.TXT", "LMPR.TXT", "VPAPR.TXT"};
    // Slope tables start below zero, because slopes are differences. Retention tables run 0 to
    // 100.
    const int32_t auditoryRange[6][2] = {{0, 50}, {-25, 25}, {0, 8}, {-8, 8}, {0, 100}, {0, 100}};
    for (int32_t score = 0; score < 6; ++score) {
      folder_.Write(auditoryFiles[score],
                    ScaledScoresText(auditoryRange[score][0], auditoryRange[score][1], AuditoryScaled, AuditoryReference));
    }
    folder_.Write("S18WTS.TXT", ScaledScoresText(0, 40, FixtureScaled, FixtureReference));  // Mental Control
    const char* indexFiles[8] = {"AUDIMM.TXT", "VISIMM.TXT", "IMM.TXT", "AUDDEL.TXT",
                                 "VISDEL.TXT", "DELREC.TXT", "GMI.TXT", "WMI.TXT"};
    // Largest sum of scaled scores each index table covers. For example, index 2 has four members,
    // so 4 × 19 = 76.
    const int32_t maxSums[8] = {38, 38, 76, 38, 38, 19, 95, 38};
    for (int32_t index = 0; index < 8; ++index) folder_.Write(indexFiles[index], IndexNormsText(maxSums[index], IndexScore));
    // One row per sum from 0 to 38. The three percentile columns are the sum plus 1. Retrieval's
    // value column runs from -19 to 19, and its percentile is sum + 50, which is the value plus
    // 69.
    std::string composites = "Fixture\nSUM_SS\nvalue STL LS RET value RETR\n";
    for (int32_t a = 0; a <= 38; ++a) {
      composites += std::to_string(a) + " " + std::to_string(a + 1) + " " + std::to_string(a + 1) + " " +
                    std::to_string(a + 1) + " " + std::to_string(a - 19) + " " + std::to_string(a + 50) + "\n";
    }
    folder_.Write("PROCCOMP.TXT", composites);
    // SetUp stops here if the fixture tables fail to load.
    ASSERT_EQ(folder_.Load(), K32_NORMS_LOADED);
    LoadGeneratedZantNorms();  // Letter-Number Sequencing and the digit-span total
    StartCase();
  }

  // Holds the fixture tables, and Load reads them all into the library.
  MoxNormFolder folder_;
};

// Scaled and reference scores at the 40-year-old's group, then the effect of moving the MOX date
// of test or making it invalid.
TEST_F(MoxScoresApi, ScaledAndReferenceScoresAtTheMoxAge) {
  for (int32_t subtest : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10}) {
    for (int32_t raw : {0, 7, 8, 19, 30}) {
      if (raw > 8 && subtest == 8) continue;
      SetPrimaryRaw(subtest, raw);
      // Raw 0 clamps up to 1, and raw 30 clamps down to 19.
      EXPECT_EQ(K32CallText("GetMoxPrimaryScaledScore", subtest), std::to_string(FixtureScaled(raw, kAgeGroup40)))
          << subtest << " raw " << raw;
      EXPECT_EQ(K32CallText("GetMoxPrimaryRefGroup", subtest), std::to_string(FixtureReference(raw)));
    }
  }
  // Letter-Number Sequencing reads the ZANT-III table, which gives a score for every raw score.
  SetPrimaryRaw(4, 10);
  EXPECT_NE(K32CallText("GetMoxPrimaryScaledScore", int32_t{4}), "");
  EXPECT_NE(K32CallText("GetMoxPrimaryRefGroup", int32_t{4}), "");

  // Each case sets the details its raw score reads. For example, score 1 is d5 - d3 = 4 - 9 = -5,
  // score 3 is d11 - d8 = 8 - 2 = 6, and score 5 retains 2 of 4, which is 50.
  const struct {
    int32_t score;
    std::vector<std::pair<int32_t, int32_t>> details;
    int32_t raw;
  } auditory[] = {{0, {{1, 6}, {3, 5}}, 11}, {1, {{3, 9}, {5, 4}}, -5}, {3, {{8, 2}, {11, 8}}, 6},
                  {5, {{11, 4}, {31, 2}}, 50}};
  for (const auto& c : auditory) {
    for (const auto& [detail, value] : c.details) SetDetail(detail, value);
    EXPECT_EQ(K32CallText("GetMoxAuditoryRawScore", c.score), std::to_string(c.raw));
    EXPECT_EQ(K32CallText("GetMoxAuditoryScaledScore", c.score), std::to_string(AuditoryScaled(c.raw, kAgeGroup40)));
    EXPECT_EQ(K32CallText("GetMoxAuditoryRefGroup", c.score), std::to_string(AuditoryReference(c.raw)));
  }

  // Another date of test changes the AgeGroup and so every scaled score, but not the reference groups.
  K32Call("SetMoxDateOfTestYear", "2030");
  // Subtest 0 still holds raw 30 from the loop. In another age group the fixture gives 1.
  EXPECT_EQ(K32CallText("GetMoxPrimaryScaledScore", int32_t{0}), "1");
  EXPECT_EQ(K32CallText("GetMoxPrimaryRefGroup", int32_t{0}), std::to_string(FixtureReference(30)));
  // Without a valid date no scaled score, index or composite exists; reference groups remain.
  K32Call("SetMoxDateOfTestDay", "31");
  // With the day set to 31, June makes the date invalid.
  K32Call("SetMoxDateOfTestMonth", "6");
  ASSERT_EQ(K32Call<int32_t>("IsMoxDateOfTestValid"), 0);
  EXPECT_EQ(K32CallText("GetMoxPrimaryScaledScore", int32_t{0}), "");
  EXPECT_EQ(K32CallText("GetMoxAuditoryScaledScore", int32_t{0}), "");
  EXPECT_EQ(K32CallText("GetMoxPrimaryIndexSum", int32_t{0}), "");
  EXPECT_EQ(K32CallText("GetMoxPrimaryIndex", int32_t{0}), "");
  EXPECT_EQ(K32CallText("GetMoxAuditoryCompositeSum", int32_t{0}), "");
  EXPECT_EQ(K32CallText("GetMoxPrimaryRefGroup", int32_t{0}), std::to_string(FixtureReference(30)));
  EXPECT_EQ(K32CallText("GetMoxAuditoryRefGroup", int32_t{0}), std::to_string(AuditoryReference(11)));
  // Subtest 11 lies past the primary list.
  for (const char* getter : {"GetMoxPrimaryScaledScore", "GetMoxPrimaryRefGroup"}) {
    EXPECT_EQ(K32CallText(getter, int32_t{11}), "") << getter;
  }
}

// The raw scores are distinct, and the fixture turns each into the same scaled score at this age.
// So each expected index sum is just the members' raw scores added up.
TEST_F(MoxScoresApi, IndexSumsScoresAndTheirTexts) {
  // Distinct scaled scores: s0 3, s1 4, s2 5, s3 6, s5 8, s6 9, s7 10, s8 7, s9 12, s10 13.
  const int32_t raws[11] = {3, 4, 5, 6, 0, 8, 9, 10, 7, 12, 13};
  for (int32_t subtest = 0; subtest < 11; ++subtest) {
    if (subtest != 4) SetPrimaryRaw(subtest, raws[subtest]);
  }
  // Subtest 4 is scored on the ZANT-III table, so its scaled score is read back rather than
  // computed.
  SetPrimaryRaw(4, 11);
  const int32_t s4 = PrimaryScaled(4);
  ASSERT_NE(s4, kMissing);
  const struct {
    int32_t index;
    std::vector<int32_t> members;
  } indexes[] = {{0, {0, 2}},       {1, {1, 3}},          {2, {0, 1, 2, 3}}, {3, {6, 8}},
                 {4, {7, 9}},       {5, {10}},            {6, {6, 7, 8, 9, 10}}, {7, {4, 5}}};
  for (const auto& c : indexes) {
    SCOPED_TRACE("index " + std::to_string(c.index));
    int32_t sum = 0;
    for (int32_t subtest : c.members) sum += subtest == 4 ? s4 : raws[subtest];
    // The fixture's index score is 40 + sum. For example, index 0 is 40 + (3 + 5) = 48.
    const int32_t score = IndexScore(sum);
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexSum", c.index), std::to_string(sum));
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndex", c.index), std::to_string(score));
    // The fixture's percentile equals the sum, or reads ">99" past 99.
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexPercentile", c.index), sum > 99 ? ">99" : std::to_string(sum));
    // The 95 % interval at option 0, the 90 % one at option 1, none for other values.
    const struct {
      int32_t option;
      std::string interval;
    } levels[] = {{0, std::to_string(score - 7) + "-" + std::to_string(score + 7)},
                  {1, std::to_string(score - 5) + "-" + std::to_string(score + 5)},
                  {2, ""},
                  {-1, ""}};
    // For example, score 48 gives 41-55 at option 0 and 43-53 at option 1.
    for (const auto& level : levels) {
      SetMoxOption(1, level.option);
      EXPECT_EQ(K32CallText("GetMoxPrimaryIndexConfInterval", c.index), level.interval) << "option " << level.option;
    }
    // Returns to the 95 % level, so each index starts from the same option.
    SetMoxOption(1, 0);
    // Each member is needed; no sum is prorated.
    for (int32_t subtest : c.members) {
      ClearPrimary(subtest);
      for (const char* getter : {"GetMoxPrimaryIndexSum", "GetMoxPrimaryIndex", "GetMoxPrimaryIndexPercentile",
                                 "GetMoxPrimaryIndexConfInterval", "GetMoxPrimaryIndexClassification"}) {
        EXPECT_EQ(K32CallText(getter, c.index), "") << getter << " without subtest " << subtest;
      }
      // Restores the member before clearing the next one, so only one member is ever missing.
      SetPrimaryRaw(subtest, subtest == 4 ? 11 : raws[subtest]);
    }
  }
  // Index 8 lies past the eight indexes.
  for (int32_t bad : {-1, 8}) {
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexSum", bad), "");
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndex", bad), "");
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexClassification", bad), "");
  }
}

// Class text on either side of every bound, such as 69 and 70 or 79 and 80, up to 130 for Very
// Superior.
TEST_F(MoxScoresApi, ClassificationOfTheIndexScore) {
  // Auditory Recognition Delayed has one member, s10: its table here gives the
  // scores at the class bounds for sums 1 to 13.
  const struct {
    int32_t score;
    const char* text;
  } cases[] = {{40, "Extremely Low"}, {69, "Extremely Low"}, {70, "Borderline"},   {79, "Borderline"},
               {80, "Low Average"},   {89, "Low Average"},   {90, "Average"},      {109, "Average"},
               {110, "High Average"}, {119, "High Average"}, {120, "Superior"},    {129, "Superior"},
               {130, "Very Superior"}};
  // The rewritten table maps sum s to cases[s - 1].score, so sum 1 gives 40. Reloading makes it
  // take effect.
  folder_.Write("DELREC.TXT", IndexNormsText(19, [&](int32_t sum) { return sum <= 13 ? cases[sum - 1].score : 155; }));
  ASSERT_EQ(folder_.Load(), K32_NORMS_LOADED);
  for (int32_t sum = 1; sum <= 13; ++sum) {
    // Subtest 10 alone makes up index 5, so its raw score, equal here to its scaled score, is the
    // sum.
    SetPrimaryRaw(10, sum);
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndex", int32_t{5}), std::to_string(cases[sum - 1].score));
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexClassification", int32_t{5}), cases[sum - 1].text)
        << cases[sum - 1].score;
  }
  ClearPrimary(10);
  EXPECT_EQ(K32CallText("GetMoxPrimaryIndexClassification", int32_t{5}), "");
}

// Retrieval is s10 - (s6 + s8) / 2, rounded half away from zero. For example, 6 - 7.5 = -1.5 gives
// -2, and 7 - 7.5 = -0.5 gives -1.
TEST_F(MoxScoresApi, RetrievalRoundsHalvesAwayFromZero) {
  const struct {
    int32_t s10, s6, s8;
    int32_t value;
  } cases[] = {
      {6, 8, 7, -2},    // -1.5
      {11, 8, 7, 4},    // 3.5
      {10, 10, 8, 1},   // 1
      {8, 8, 8, 0},     // 0
      {9, 10, 8, 0},    // 0
      {9, 10, 7, 1},    // 0.5
      {7, 8, 7, -1},    // -0.5
      {1, 19, 8, -13},  // -12.5
      {19, 1, 1, 18},   // 18
  };
  for (const auto& c : cases) {
    SetPrimaryRaw(10, c.s10);
    SetPrimaryRaw(6, c.s6);
    SetPrimaryRaw(8, c.s8);
    EXPECT_EQ(K32CallText("GetMoxAuditoryCompositeSum", int32_t{3}), std::to_string(c.value))
        << c.s10 << " - (" << c.s6 << " + " << c.s8 << ") / 2";
    // The fixture's Retrieval percentile is the value plus 69.
    EXPECT_EQ(K32CallText("GetMoxAuditoryCompositePercentile", int32_t{3}), std::to_string(c.value + 69));
  }
  // One missing member leaves Retrieval empty.
  ClearPrimary(8);
  EXPECT_EQ(K32CallText("GetMoxAuditoryCompositeSum", int32_t{3}), "");
  SetPrimaryRaw(8, 7);
  // Clearing the year makes the date invalid. Subtest 10 keeps its raw score, so only the missing
  // age group empties the composite.
  K32Call("SetMoxDateOfTestYear", "");
  EXPECT_EQ(PrimaryRaw(10), 19);
  EXPECT_EQ(K32CallText("GetMoxAuditoryCompositeSum", int32_t{3}), "") << "no AgeGroup, no Retrieval";
}

// Each composite adds two auditory scaled scores, each raw score shifted by 10 and clamped to
// 1-19. Single Trial Learning is a0 + a2, Learning Slope a1 + a3, and Retention a4 + a5.
TEST_F(MoxScoresApi, AuditoryCompositesSumTwoScaledScores) {
  // a0 = d1 + d3, a1 = d5 - d3, a2 = d8, a3 = d11 - d8, a4 = R(d25 + d27, d1 + d5), a5 = R(d31, d11); each + 10.
  const struct {
    int32_t d1, d3, d5, d8, d11, d25, d27, d31;
    int32_t sums[3];
  } cases[] = {
      {2, 1, 1, 2, 2, 0, 0, 0, {(3 + 10) + (2 + 10), (0 + 10) + (0 + 10), 10 + 10}},
      {0, 0, 0, 0, 0, 0, 0, 0, {20, 20, 20}},
      {1, 4, 0, 3, 0, 0, 0, 0, {(5 + 10) + (3 + 10), (-4 + 10) + (-3 + 10), 20}},
      {25, 25, 25, 8, 8, 25, 25, 8, {19 + 18, 10 + 10, 19 + 19}},
  };
  // In the last case, a0 = 50 and a4 = a5 = 100 all clamp to 19, and a2 = 8 gives 18. The sums are
  // therefore 37, 20 and 38.
  for (const auto& c : cases) {
    SetDetail(1, c.d1);
    SetDetail(3, c.d3);
    SetDetail(5, c.d5);
    SetDetail(8, c.d8);
    SetDetail(11, c.d11);
    SetDetail(25, c.d25);
    SetDetail(27, c.d27);
    SetDetail(31, c.d31);
    for (int32_t composite = 0; composite < 3; ++composite) {
      EXPECT_EQ(K32CallText("GetMoxAuditoryCompositeSum", composite), std::to_string(c.sums[composite]))
          << "composite " << composite;
      EXPECT_EQ(K32CallText("GetMoxAuditoryCompositePercentile", composite), std::to_string(c.sums[composite] + 1));
    }
  }
  ClearDetail(8);  // a2, a3 and so Single Trial Learning and Learning Slope
  EXPECT_EQ(K32CallText("GetMoxAuditoryCompositeSum", int32_t{0}), "");
  EXPECT_EQ(K32CallText("GetMoxAuditoryCompositeSum", int32_t{1}), "");
  // Retention reads neither d8 nor the slopes, so it still has a value.
  EXPECT_NE(K32CallText("GetMoxAuditoryCompositeSum", int32_t{2}), "");
  EXPECT_EQ(K32CallText("GetMoxAuditoryCompositePercentile", int32_t{0}), "");
  // Composite 4 lies past the list.
  EXPECT_EQ(K32CallText("GetMoxAuditoryCompositeSum", int32_t{4}), "");
}

// Writes a whole percent as a proportion with two decimals. For example, 75 gives "0.75" and 100
// gives "1.00".
std::string Proportion(int32_t percent) {
  char text[16];
  std::snprintf(text, sizeof text, "%d.%02d", percent / 100, percent % 100);
  return text;
}

// A percentage table: at the AgeGroup of a 40-year-old `atAge(raw)` %, elsewhere 99 %; `reference(raw)` %.
std::string PercentagesText(bool rawScoreColumn, int32_t maxRaw, int32_t (*atAge)(int32_t), int32_t (*reference)(int32_t)) {
  // Without the header and raw-score column, the table is just rows of values, one per raw score
  // counting from 0.
  std::string text = rawScoreColumn ? "Fixture\nRS\t16-17 ... 85-89\tREF\n" : "";
  for (int32_t raw = 0; raw <= maxRaw; ++raw) {
    if (rawScoreColumn) text += std::to_string(raw) + "\t";
    // Thirteen age-group columns, with only the 40-year-old's column holding atAge, followed by
    // the reference column.
    for (int32_t group = 0; group < 13; ++group) text += Proportion(group == kAgeGroup40 ? atAge(raw) : 99) + "\t";
    text += Proportion(reference(raw)) + "\n";
  }
  return text;
}

// Scores on percentage tables read "NA" as scaled and reference scores, and their ranks are the
// percentages. Mental Control uses the fixture's scaled table, and its ranks come from those
// scaled scores.
TEST_F(MoxScoresApi, SupplementalScoresPercentagesAndPercentileRanks) {
  folder_.Write("INFOTS.TXT", PercentagesText(true, 14, [](int32_t raw) { return 5 * (raw + 1); },
                                              [](int32_t raw) { return 2 * (raw + 1); }));
  folder_.Write("VRDSCTS.TXT", PercentagesText(false, 7, [](int32_t raw) { return 10 * (raw + 1); },
                                               [](int32_t raw) { return 3 * (raw + 1); }));
  ASSERT_EQ(folder_.Load(), K32_NORMS_LOADED);
  const struct {
    int32_t score, detail, value;
    std::string scaled, reference, scaledPR, referencePR;
  } cases[] = {
      // Information and Orientation and the discrimination: percentages in place of scaled scores.
      {0, 0, 14, "NA", "NA", "75", "30"},
      {0, 0, 0, "NA", "NA", "5", "2"},
      {21, 37, 3, "NA", "NA", "40", "12"},
      // Mental Control on the fixture's scaled table.
      {10, 22, 18, "18", "19", ">99", ">99"},
      {10, 22, 2, "2", "3", " <1", "1"},
      {10, 22, 10, "10", "11", "50", "63"},
      {10, 22, 0, "1", "1", " <1", " <1"},
  };
  // For example, Information raw 14 gives 5 × 15 = 75 and 2 × 15 = 30. For Mental Control, raw 10
  // gives scaled 10 at rank 50 and reference 11 at rank 63.
  for (const auto& c : cases) {
    SCOPED_TRACE("score " + std::to_string(c.score) + " detail " + std::to_string(c.value));
    ASSERT_EQ(SetDetail(c.detail, c.value), 1);
    EXPECT_EQ(K32CallText("GetMoxSupplementalScaledScore", c.score), c.scaled);
    EXPECT_EQ(K32CallText("GetMoxSupplementalRefGroup", c.score), c.reference);
    EXPECT_EQ(K32CallText("GetMoxSupplementalScaledScorePR", c.score), c.scaledPR);
    EXPECT_EQ(K32CallText("GetMoxSupplementalRefGroupPR", c.score), c.referencePR);
  }
  // Without its detail the discrimination is still "NA"; its percentages are empty.
  ClearDetail(37);
  EXPECT_EQ(K32CallText("GetMoxSupplementalScaledScore", int32_t{21}), "NA");
  EXPECT_EQ(K32CallText("GetMoxSupplementalRefGroup", int32_t{21}), "NA");
  EXPECT_EQ(K32CallText("GetMoxSupplementalScaledScorePR", int32_t{21}), "");
  EXPECT_EQ(K32CallText("GetMoxSupplementalRefGroupPR", int32_t{21}), "");
  // With its detail cleared, Mental Control reads empty rather than "NA".
  ClearDetail(22);
  EXPECT_EQ(K32CallText("GetMoxSupplementalScaledScore", int32_t{10}), "");
  EXPECT_EQ(K32CallText("GetMoxSupplementalScaledScorePR", int32_t{10}), "");
  for (const char* getter : {"GetMoxSupplementalScaledScore", "GetMoxSupplementalRefGroup",
                             "GetMoxSupplementalScaledScorePR", "GetMoxSupplementalRefGroupPR"}) {
    // Score 23 lies past the supplemental list.
    EXPECT_EQ(K32CallText(getter, int32_t{23}), "") << getter;
    EXPECT_EQ(K32CallText(getter, int32_t{-1}), "") << getter;
  }

  // The digit-span total is scored on the ZANT-III Digit Span table.
  SetDetail(23, 8);
  // Score 11 is d23 + d24.
  SetDetail(24, 6);
  EXPECT_NE(K32CallText("GetMoxSupplementalScaledScore", int32_t{11}), "");
  EXPECT_NE(K32CallText("GetMoxSupplementalScaledScorePR", int32_t{11}), "");
  // Once the ZANT-III tables are unloaded, score 11 is empty even though its details are still
  // set.
  K32Call("UnloadZantDataFiles");
  EXPECT_EQ(K32CallText("GetMoxSupplementalScaledScore", int32_t{11}), "");
  EXPECT_EQ(K32CallText("GetMoxSupplementalRefGroup", int32_t{11}), "");
}

// Index 2 has a positive standard error, and its text shows two decimals. An index past either
// end, or an invalid date of test, gives -999 as a number and empty text.
TEST_F(MoxScoresApi, StandardErrorsAtTheMoxAge) {
  for (const char* kind : {"Subtest", "Index"}) {
    const std::string valueGetter = std::string("GetMoxPrimary") + kind + "SemValue";
    const std::string textGetter = std::string("GetMoxPrimary") + kind + "Sem";
    const double sem = K32Call<double>(valueGetter.c_str(), int32_t{2});
    EXPECT_GT(sem, 0.0) << kind;
    EXPECT_EQ(K32CallText(textGetter.c_str(), int32_t{2}), Fixed2(sem)) << kind;
    EXPECT_EQ(K32Call<double>(valueGetter.c_str(), int32_t{-1}), -999.0);
    EXPECT_EQ(K32CallText(textGetter.c_str(), int32_t{-1}), "");
  }
  EXPECT_EQ(K32Call<double>("GetMoxPrimarySubtestSemValue", int32_t{11}), -999.0);
  EXPECT_EQ(K32Call<double>("GetMoxPrimaryIndexSemValue", int32_t{8}), -999.0);
  K32Call("SetMoxDateOfTestYear", "");
  EXPECT_EQ(K32Call<double>("GetMoxPrimarySubtestSemValue", int32_t{2}), -999.0);
  EXPECT_EQ(K32CallText("GetMoxPrimaryIndexSem", int32_t{2}), "");
}

}  // namespace
