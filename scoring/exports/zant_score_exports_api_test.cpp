/*
 * Drives the ZANT-III score exports through the library call helpers, with generated norms loaded.
 * SetSubtests gives chosen subtests their kTargets scores and records the scaled scores the
 * library reports. CheckScale replays ScaleCase rows for VIQ and PIQ, rebuilding each expected sum
 * from the counted subtests and prorating it where marked. Further tests check that FSIQ is VIQ
 * plus PIQ and how flags follow the last sum computed. They also cover indexes that need every
 * member, option-4 intervals, classifications, percentile texts, reference groups, SEMs, and the
 * results without norms.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kestrin_library.h"
#include "zant_case_api.h"

namespace {

using namespace zant_case_api;

// Scaled scores that differ from slot to slot, so that every substitution shows in the sum.
const std::map<int32_t, int32_t> kTargets = {{VO, 12}, {SI, 9},  {AR, 11}, {INF, 8},  {CO, 13}, {DSP, 7}, {LN, 15},
                                             {PC, 10}, {DSY, 6}, {BD, 12}, {MR, 9},   {PA, 11}, {SS, 14}, {OA, 5}};

// Sets the given subtests to their target scaled scores; the others stay empty.
// Returns each set subtest's scaled score as the library reads it.
std::map<int32_t, int32_t> SetSubtests(const std::set<int32_t>& present) {
  // The scaled scores are read back rather than taken from kTargets, so expected sums use the
  // values the library reports, not the requested targets.
  std::map<int32_t, int32_t> scaled;
  for (int32_t slot : present) {
    SetScaled(slot, kTargets.at(slot));
    scaled[slot] = Scaled(slot);
  }
  return scaled;
}

// Rounds half up by adding 0.5 before truncating toward zero, which is the same as rounding for
// the positive sums used here: 41 × 1.25 = 51.25 gives 51, and 38 × 1.25 = 47.5 gives 48.
int32_t Prorated(int32_t sum, double factor) { return static_cast<int32_t>(sum * factor + 0.5); }

// One row of a scale table: the subtests that get a score, the option values and the age, then the
// expected sum and flags.
struct ScaleCase {
  const char* what;
  std::set<int32_t> present;
  int32_t option0or1;             // substitution option of the scale
  // Option 2 only matters in the PIQ rows, where it stops the OA substitution at AgeGroup 10 and
  // above.
  int32_t option2;
  // The age in years passed to StartZantCase; 74 and 77 lie on either side of AgeGroup 10, which
  // starts at 75.
  int32_t years;
  std::vector<int32_t> counted;   // the subtests in the sum; empty: no sum
  bool prorated;
  std::vector<int32_t> flags;     // the scale's flags in order
};

// Composite 0 takes its substitution setting from option 0 and any other composite from option 1;
// flagIndexes names the flags to compare, in the order of each row's flags vector, and factor is
// the proration multiplier.
void CheckScale(int32_t composite, const std::vector<ScaleCase>& cases, const std::vector<int32_t>& flagIndexes,
                double factor) {
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.what);
    StartZantCase(c.years);
    SetZantOption(composite == 0 ? 0 : 1, c.option0or1);
    SetZantOption(2, c.option2);
    const std::map<int32_t, int32_t> scaled = SetSubtests(c.present);
    // An empty counted list means that no sum can be formed, so the expected value stays kMissing.
    int32_t expected = kMissing;
    if (!c.counted.empty()) {
      expected = 0;
      for (int32_t slot : c.counted) expected += scaled.at(slot);
      if (c.prorated) expected = Prorated(expected, factor);
    }
    EXPECT_EQ(Sum(composite), expected);
    // The flags are read after Sum, since they describe the last VIQ, PIQ or FSIQ sum computed.
    for (std::size_t i = 0; i < flagIndexes.size(); ++i) EXPECT_EQ(Flag(flagIndexes[i]), c.flags[i]) << "flag " << flagIndexes[i];
  }
}

TEST(ZantScoresApi, VerbalSumSubstitutesAndProrates) {
  LoadGeneratedZantNorms();
  const std::set<int32_t> six = {VO, SI, AR, INF, CO, DSP};
  // Flags: 0 (VIQ prorated), 2 (LN used). Cases that leave flags set are
  // followed by ones that must clear them.
  const std::vector<ScaleCase> cases = {
      {"all six", six, 0, 0, 40, {VO, SI, AR, INF, CO, DSP}, false, {0, 0}},
      {"LN present, option 0 zero", {VO, SI, AR, INF, CO, DSP, LN}, 0, 0, 40, {VO, SI, AR, INF, CO, DSP}, false, {0, 0}},
      {"LN replaces DSP by option 0", {VO, SI, AR, INF, CO, DSP, LN}, 1, 0, 40, {VO, SI, AR, INF, CO, LN}, false, {0, 1}},
      {"LN stands in for a missing DSP", {VO, SI, AR, INF, CO, LN}, 0, 0, 40, {VO, SI, AR, INF, CO, LN}, false, {0, 1}},
      {"DSP and CO missing, LN present: prorated", {VO, SI, AR, INF, LN}, 0, 0, 40, {VO, SI, AR, INF, LN}, true, {1, 1}},
      {"DSP and CO missing, no LN", {VO, SI, AR, INF}, 0, 0, 40, {}, false, {0, 0}},
      {"CO missing: prorated", {VO, SI, AR, INF, DSP}, 0, 0, 40, {VO, SI, AR, INF, DSP}, true, {1, 0}},
      {"CO missing, LN replaces DSP: prorated", {VO, SI, AR, INF, DSP, LN}, 1, 0, 40, {VO, SI, AR, INF, LN}, true, {1, 1}},
      {"two missing besides DSP", {VO, SI, AR, DSP, LN}, 1, 0, 40, {}, false, {0, 0}},
      {"only LN", {LN}, 0, 0, 40, {}, false, {0, 0}},
  };
  // 1.2 is six members over the five that remain when one is missing.
  CheckScale(0, cases, {0, 2}, 1.2);
}

// Ss is tried for DSY first; OA fills a remaining gap only when Ss was not used, and not at 77
// years with option 2 set.
TEST(ZantScoresApi, PerformanceSumSubstitutesAndProrates) {
  LoadGeneratedZantNorms();
  const std::set<int32_t> five = {PC, DSY, BD, MR, PA};
  // Flags: 1 (PIQ prorated), 3 (SS used), 4 (OA used). 77 years is AgeGroup 10.
  const std::vector<ScaleCase> cases = {
      {"all five", five, 0, 0, 40, {PC, DSY, BD, MR, PA}, false, {0, 0, 0}},
      {"SS and OA present but not needed", {PC, DSY, BD, MR, PA, SS, OA}, 0, 0, 40, {PC, DSY, BD, MR, PA}, false, {0, 0, 0}},
      {"SS replaces DSY by option 1", {PC, DSY, BD, MR, PA, SS}, 1, 0, 40, {PC, SS, BD, MR, PA}, false, {0, 1, 0}},
      {"SS stands in for a missing DSY", {PC, BD, MR, PA, SS}, 0, 0, 40, {PC, SS, BD, MR, PA}, false, {0, 1, 0}},
      {"SS used, so OA is not: PA prorated", {PC, BD, MR, SS, OA}, 0, 0, 40, {PC, SS, BD, MR}, true, {1, 1, 0}},
      {"OA stands in for PA", {PC, DSY, BD, MR, OA}, 0, 0, 40, {PC, DSY, BD, MR, OA}, false, {0, 0, 1}},
      {"OA for a missing DSY without SS", {PC, BD, MR, PA, OA}, 0, 0, 40, {PC, BD, MR, PA, OA}, false, {0, 0, 1}},
      {"oldest with option 2: PA prorated", {PC, DSY, BD, MR, OA}, 0, 1, 77, {PC, DSY, BD, MR}, true, {1, 0, 0}},
      {"oldest without option 2: OA", {PC, DSY, BD, MR, OA}, 0, 0, 77, {PC, DSY, BD, MR, OA}, false, {0, 0, 1}},
      {"option 2 below AgeGroup 10: OA", {PC, DSY, BD, MR, OA}, 0, 1, 74, {PC, DSY, BD, MR, OA}, false, {0, 0, 1}},
      {"OA and prorating fill two gaps", {PC, DSY, MR, OA}, 0, 0, 40, {PC, DSY, MR, OA}, true, {1, 0, 1}},
      {"three gaps", {PC, DSY, OA}, 0, 0, 40, {}, false, {0, 0, 0}},
      {"SS and prorating, a third gap", {PC, MR, SS, OA}, 0, 0, 40, {}, false, {0, 0, 0}},
  };
  // 1.25 is five members over the four that remain when one is missing.
  CheckScale(1, cases, {1, 3, 4}, 1.25);
}

// Sum(2) sets flags 2 and 4 through the LN and OA substitutions. The later steps show that a
// failed sum clears only the flags of the scale that failed, and that PIQ is not evaluated once
// VIQ has failed.
TEST(ZantScoresApi, FullScaleIsBothScalesAndRefreshesEveryFlag) {
  LoadGeneratedZantNorms();
  StartZantCase();
  SetSubtests({VO, SI, AR, INF, CO, LN, PC, DSY, BD, MR, OA});  // DSP by LN, PA by OA
  SetZantOption(0, 0);
  const int32_t fullScale = Sum(2);
  EXPECT_EQ(Flag(2), 1);
  EXPECT_EQ(Flag(4), 1);
  // Sum(0) and Sum(1) recompute their scale sums and rewrite their own flags, so the flag checks
  // come before this line.
  EXPECT_EQ(fullScale, Sum(0) + Sum(1));

  ClearRaw(OA);
  ClearRaw(MR);  // PIQ now has two gaps
  EXPECT_EQ(Sum(2), kMissing);
  EXPECT_EQ(K32CallText("GetZantCompositeIQIndex", int32_t{2}), "");
  EXPECT_EQ(Flag(1), 0);
  EXPECT_EQ(Flag(4), 0);
  EXPECT_EQ(Flag(2), 1) << "the VIQ sum was computed first";

  ClearRaw(LN);
  ClearRaw(INF);  // VIQ fails first: PIQ is not computed, its flags stay as they were
  // With MR back, PIQ misses only PA and would be prorated, which sets flag 1; flag 1 staying 0
  // shows that PIQ is not computed once VIQ fails.
  SetSubtests({MR});
  EXPECT_EQ(Sum(2), kMissing);
  EXPECT_EQ(Flag(2), 0);
  EXPECT_EQ(Flag(1), 0);
}

// Scores every index member plus CO and PA so that VIQ forms and flag 2 can be recorded. Each
// index has to equal its member sum, and flag 2 must come through all the index sums unchanged.
TEST(ZantScoresApi, IndexesNeedEveryMemberAndLeaveTheFlags) {
  LoadGeneratedZantNorms();
  StartZantCase();
  const std::map<int32_t, std::vector<int32_t>> members = {
      {3, {VO, SI, INF}}, {4, {PC, BD, MR}}, {5, {AR, LN, DSP}}, {6, {DSY, SS}}};
  const std::map<int32_t, int32_t> scaled = SetSubtests({VO, SI, INF, PC, BD, MR, AR, LN, DSP, DSY, SS, CO, PA});
  ASSERT_NE(Sum(0), kMissing);
  const int32_t lnFlag = Flag(2);
  for (const auto& [index, slots] : members) {
    int32_t expected = 0;
    for (int32_t slot : slots) expected += scaled.at(slot);
    EXPECT_EQ(Sum(index), expected) << index;
    EXPECT_NE(K32CallText("GetZantCompositeIQIndex", index), "") << index;
  }
  for (const auto& [index, slots] : members) {
    for (int32_t slot : slots) {
      ClearSubtest(slot);
      EXPECT_EQ(Sum(index), kMissing) << index << " without " << slot;
      EXPECT_EQ(K32CallText("GetZantCompositeIQIndex", index), "");
      EXPECT_EQ(K32CallText("GetZantCompositeConfInterval", index), "");
      EXPECT_EQ(K32CallText("GetZantCompositePR", index), "");
      EXPECT_EQ(K32CallText("GetZantCompositeClassification", index), "");
      // The member is restored before the next one is cleared, so each check sees exactly one gap.
      SetScaled(slot, kTargets.at(slot));
    }
  }
  EXPECT_EQ(Flag(2), lnFlag);
  EXPECT_EQ(Sum(7), kMissing);
  EXPECT_EQ(Sum(-1), kMissing);
}

// The low and high ends of an interval text "low-high".
std::pair<int, int> Bounds(const std::string& interval) {
  // The search starts at position 1 so that a leading minus sign on the low bound is not taken for
  // the separator; "95-105" splits at 2 into 95 and 105.
  const std::size_t dash = interval.find('-', 1);
  return {std::stoi(interval.substr(0, dash)), std::stoi(interval.substr(dash + 1))};
}

TEST(ZantScoresApi, IntervalFollowsOptionFour) {
  LoadGeneratedZantNorms();
  StartZantCase();
  SetSubtests({VO, SI, INF});
  const int32_t score = Number(K32CallText("GetZantCompositeIQIndex", int32_t{3}));
  ASSERT_NE(score, kMissing);
  SetZantOption(4, 0);
  const std::string interval95 = K32CallText("GetZantCompositeConfInterval", int32_t{3});
  SetZantOption(4, 1);
  const std::string interval90 = K32CallText("GetZantCompositeConfInterval", int32_t{3});
  ASSERT_FALSE(interval95.empty());
  ASSERT_FALSE(interval90.empty());
  const auto [low95, high95] = Bounds(interval95);
  const auto [low90, high90] = Bounds(interval90);
  EXPECT_LT(low95, low90) << "the 95 % interval is the wider one";
  EXPECT_GT(high95, high90);
  EXPECT_LE(low90, score);
  EXPECT_GE(high90, score);
  // Option 4 values other than 0 and 1 select no interval, so the text is empty.
  for (int32_t other : {2, -1, 99}) {
    SetZantOption(4, other);
    EXPECT_EQ(K32CallText("GetZantCompositeConfInterval", int32_t{3}), "") << other;
  }
}

// The classification bands are rebuilt here from the score and compared with the export; index 5
// has no members scored, so its score and sum are empty.
TEST(ZantScoresApi, ScoreTextsFollowTheScore) {
  LoadGeneratedZantNorms();
  StartZantCase();
  SetSubtests({VO, SI, INF, PC, BD, MR});
  for (int32_t index : {3, 4}) {
    const int32_t score = Number(K32CallText("GetZantCompositeIQIndex", index));
    ASSERT_NE(score, kMissing);
    const char* expected = score < 70    ? "Extremely Low"
                           : score < 80  ? "Borderline"
                           : score < 90  ? "Low Average"
                           : score < 110 ? "Average"
                           : score < 120 ? "High Average"
                           : score < 130 ? "Superior"
                                         : "Very Superior";
    EXPECT_EQ(K32CallText("GetZantCompositeClassification", index), expected);
    EXPECT_NE(K32CallText("GetZantCompositePR", index), "");
  }
  EXPECT_EQ(K32CallText("GetZantCompositeIQIndex", int32_t{5}), "");
  EXPECT_EQ(K32CallText("GetZantCompositeSumScaledScores", int32_t{5}), "");
}

TEST(ZantScoresApi, ScaledScoresAndTheirTexts) {
  LoadGeneratedZantNorms();
  StartZantCase();
  const struct {
    int32_t scaled;
    const char* percentile;
  } cases[] = {{18, ">99"}, {10, "50"}, {2, " <1"}, {7, "16"}};
  // Percentiles follow the scaled score alone: 18 reads ">99", 2 reads " <1" with its leading
  // blank, and 10 reads "50".
  for (const auto& c : cases) {
    SetScaled(VO, c.scaled);
    EXPECT_EQ(K32CallText("GetZantPR", int32_t{VO}), c.percentile) << c.scaled;
  }
  EXPECT_NE(K32CallText("GetZantRefGroup", int32_t{VO}), "");
  // Slot 10 has a raw score but no norm table, so the reference group prints the MISSING value
  // "-999" rather than empty, while the scaled score is empty.
  SetRaw(10, 8);
  EXPECT_EQ(K32CallText("GetZantRefGroup", int32_t{10}), "-999") << "no table for slot 10";
  EXPECT_EQ(K32CallText("GetZantScaledScore", int32_t{10}), "");
  EXPECT_EQ(K32CallText("GetZantRefGroup", int32_t{SI}), "") << "no raw score";
  EXPECT_EQ(K32CallText("GetZantRefGroup", int32_t{21}), "");
  EXPECT_EQ(K32CallText("GetZantScaledScore", int32_t{-1}), "");
  EXPECT_EQ(K32CallText("GetZantPR", int32_t{21}), "");

  // Without an AgeGroup there are no scaled scores, but the reference group stays.
  StartZantCase(15);
  // 15 years is below the youngest band, 16-17.
  SetRaw(VO, 30);
  EXPECT_EQ(K32CallText("GetZantScaledScore", int32_t{VO}), "");
  EXPECT_EQ(K32CallText("GetZantPR", int32_t{VO}), "");
  EXPECT_NE(K32CallText("GetZantRefGroup", int32_t{VO}), "");
}

TEST(ZantScoresApi, StandardErrorsAtTheCaseAge) {
  LoadGeneratedZantNorms();
  StartZantCase();
  for (int32_t slot : kSubtests) {
    const double sem = K32Call<double>("GetZantSubtestSemValue", slot);
    EXPECT_GT(sem, 0.0) << slot;
    char text[32];
    // The text form is compared with the double formatted by "%0.2f", so the export's rounding has
    // to match printf's.
    std::snprintf(text, sizeof text, "%0.2f", sem);
    EXPECT_EQ(K32CallText("GetZantSubtestSem", slot), text) << slot;
  }
  for (int32_t c = 0; c < 7; ++c) EXPECT_GT(K32Call<double>("GetZantCompositeSemValue", c), 0.0) << c;
  EXPECT_EQ(K32Call<double>("GetZantSubtestSemValue", int32_t{3}), -999.0) << "no SEM for slot 3";
  EXPECT_EQ(K32CallText("GetZantSubtestSem", int32_t{3}), "");
  EXPECT_EQ(K32Call<double>("GetZantSubtestSemValue", int32_t{21}), -999.0);
  EXPECT_EQ(K32Call<double>("GetZantCompositeSemValue", int32_t{7}), -999.0);
  EXPECT_EQ(K32CallText("GetZantCompositeSem", int32_t{-1}), "");
  // 90 years is beyond the oldest band, 85-89, so no SEM exists.
  StartZantCase(90);
  EXPECT_EQ(K32Call<double>("GetZantSubtestSemValue", int32_t{VO}), -999.0) << "no AgeGroup";
  EXPECT_EQ(K32CallText("GetZantCompositeSem", int32_t{0}), "");
}

// With no norm load in this test, a raw score gives an empty scaled score and sum and a SEM of
// -999.0, while the reference group reads "-999" rather than empty.
TEST(ZantScoresApi, NothingWithoutNorms) {
  StartZantCase();
  SetRaw(VO, 30);
  EXPECT_EQ(K32CallText("GetZantScaledScore", int32_t{VO}), "");
  EXPECT_EQ(K32CallText("GetZantRefGroup", int32_t{VO}), "-999");
  EXPECT_EQ(K32CallText("GetZantCompositeSumScaledScores", int32_t{2}), "");
  EXPECT_EQ(K32Call<double>("GetZantCompositeSemValue", int32_t{2}), -999.0);
}

}  // namespace
