#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kestrin_library.h"
#include "mox_case_api.h"

namespace {

using namespace mox_case_api;

constexpr int32_t kFsiq = 2;
constexpr int32_t kArd = 5;  // Auditory Recognition Delayed: its one member is s10

// The ZANT-III raw scores of a complete case on the generated norms.
void SetZantCase() {
  const int raws[20] = {15, 35, 70, 10, 5, 80, 18, 34, 11, 13, 8, 7, 14, 11, 17, 30, 10, 28, 6, 5};
  for (int32_t slot = 0; slot < 20; ++slot) {
    ASSERT_EQ(K32Call<int32_t>("SetZantRawScore", slot, std::to_string(raws[slot]).c_str()), 1) << slot;
  }
}
int32_t AbilityScore(int32_t ability) { return Number(K32CallText("GetZantCompositeIQIndex", ability)); }

// The predicted index lies below the ability score by 1 (VIQ), 2 (PIQ) or 3 (FSIQ).
int32_t PredictionGap(int32_t ability) { return ability + 1; }

// The fixture: scaled score = raw score (1 to 19) at the AgeGroup of a
// 40-year-old; index scores as each test writes them; predictions 1 to 3
// below the ability score; critical values and cut points chosen for the
// predicted (P) and simple (S) methods.
class MoxAbilityMemoryApi : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadGeneratedZantNorms();
    StartCase();
    SetZantCase();
    for (int32_t ability = 0; ability < 3; ++ability) ASSERT_NE(AbilityScore(ability), kMissing) << ability;
    const auto scaled = [](int32_t raw, int32_t) { return std::clamp(raw, 1, 19); };
    const auto reference = [](int32_t raw) { return std::clamp(raw, 1, 19); };
    folder_.Write("LMDVPA.TXT", ScaledScoresText(0, 54, scaled, reference));
    const char* predictedFiles[3] = {"TAB_B2.TXT", "TAB_B3.TXT", "TAB_B1.TXT"};
    for (int32_t ability = 0; ability < 3; ++ability) {
      folder_.Write(predictedFiles[ability], PredictedIndexesText([ability](int32_t, int32_t score) {
        return score - PredictionGap(ability);
      }));
    }
    // Critical values of Auditory Recognition Delayed at the case's AgeGroup:
    // P .05 5, .01 8; S .05 6, .01 9. Values elsewhere no discrepancy here reaches.
    const auto sigs = [](double at05, double at01) {
      return AbilityMemorySigsText([=](int32_t index, int32_t group, int32_t level) {
        if (index != kArd || group != kAgeGroup40) return 90.0;
        return level == 1 ? at05 : at01;
      });
    };
    folder_.Write("TAB_B4.TXT", sigs(5.0, 8.0));
    folder_.Write("TAB_C1.TXT", sigs(6.0, 9.0));
    // Cut points of FSIQ and Auditory Recognition Delayed 18, 16, ... 2 for both
    // methods; the simple method's lack the 4 % value (column 3).
    folder_.Write("TAB_B7.TXT", AbilityMemoryCutsText([](int32_t, int32_t column) { return 18 - 2 * column; }));
    folder_.Write("TAB_C4.TXT", AbilityMemoryCutsText([](int32_t, int32_t column) {
      return column == 3 ? kMissing : 18 - 2 * column;
    }));
  }

  // Index score of Auditory Recognition Delayed = `top` - 19 + s10: s10 19 reaches `top`.
  void LoadWithRecognitionIndexUpTo(int32_t top) {
    folder_.Write("DELREC.TXT", IndexNormsText(19, [top](int32_t sum) { return top - 19 + sum; }));
    ASSERT_EQ(folder_.Load(), K32_NORMS_LOADED);
  }

  MoxNormFolder folder_;
};

TEST_F(MoxAbilityMemoryApi, BaseRateBandsAtEachCut) {
  const int32_t fsiq = AbilityScore(kFsiq);
  LoadWithRecognitionIndexUpTo(fsiq);  // the simple discrepancy is 19 - s10
  const struct {
    int32_t discrepancy;
    const char* band;
  } cases[] = {
      {18, "1%"},     {17, "1-2%"},   {16, "2%"},    {15, "2-3%"},  {14, "3%"},    {13, "3-4%"},  {12, "4%"},
      {11, "4-5%"},   {10, "5%"},     {9, "5-10%"},  {8, "10%"},    {7, "10-15%"}, {6, "15%"},    {5, "15-20%"},
      {4, "20%"},     {3, "20-25%"},  {2, "25%"},    {1, ">25%"},   {0, "NA"},
  };
  for (const auto& c : cases) {
    SetPrimaryRaw(10, 19 - c.discrepancy);
    ASSERT_EQ(K32CallText("GetMoxPrimaryIndexSimpDiffDiff", kArd), std::to_string(c.discrepancy));
    // The simple method lacks its 4 % cut: only the bands that reach it are undecided.
    const bool reachesColumn3 = c.discrepancy >= 1 && c.discrepancy <= 13;
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexSimpDiffFreq", kArd), reachesColumn3 ? "" : c.band) << c.discrepancy;
  }
  // The predicted method, three points below: P - M = 16 - s10.
  for (const auto& c : cases) {
    if (c.discrepancy + 3 > 18) continue;
    SetPrimaryRaw(10, 16 - c.discrepancy);
    ASSERT_EQ(K32CallText("GetMoxPrimaryIndexPredMemDiff", kArd), std::to_string(c.discrepancy));
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexPredMemFreq", kArd), c.band) << c.discrepancy;
  }
  // A negative discrepancy is "NA" too.
  SetPrimaryRaw(10, 19);
  EXPECT_EQ(K32CallText("GetMoxPrimaryIndexPredMemDiff", kArd), "-3");
  EXPECT_EQ(K32CallText("GetMoxPrimaryIndexPredMemFreq", kArd), "NA");
}

TEST_F(MoxAbilityMemoryApi, BandsAreEmptyWithoutTheirData) {
  const int32_t fsiq = AbilityScore(kFsiq);
  LoadWithRecognitionIndexUpTo(fsiq);
  SetPrimaryRaw(10, 7);  // discrepancies 12 (simple) and 9 (predicted)
  ASSERT_EQ(K32CallText("GetMoxPrimaryIndexSimpDiffFreq", kArd), "");  // reaches the missing 4 % cut
  ASSERT_EQ(K32CallText("GetMoxPrimaryIndexPredMemFreq", kArd), "5-10%");
  const struct {
    const char* what;
    void (*change)();
    void (*undo)();
  } cases[] = {
      {"no ability chosen", [] { SetMoxOption(4, 3); }, [] { SetMoxOption(4, kFsiq); }},
      {"ability option below 0", [] { SetMoxOption(4, -1); }, [] { SetMoxOption(4, kFsiq); }},
      // Two verbal subtests missing: too many for a prorated VIQ, so no FSIQ.
      {"no ability score",
       [] {
         K32Call<int32_t>("SetZantRawScore", int32_t{1}, "");
         K32Call<int32_t>("SetZantRawScore", int32_t{6}, "");
       },
       SetZantCase},
      {"no index score", [] { ClearPrimary(10); }, [] { SetPrimaryRaw(10, 7); }},
      {"no MOX-III norms", [] { K32Call("UnloadMoxDataFiles"); }, [] {}},
  };
  for (const auto& c : cases) {
    c.change();
    for (const char* getter : {"GetMoxPrimaryIndexPredMemFreq", "GetMoxPrimaryIndexSimpDiffFreq",
                               "GetMoxPrimaryIndexPredMemSigLevel", "GetMoxPrimaryIndexSimpDiffSigLevel",
                               "GetMoxPrimaryIndexPredMemDiff", "GetMoxPrimaryIndexSimpDiffDiff"}) {
      EXPECT_EQ(K32CallText(getter, kArd), "") << getter << ": " << c.what;
    }
    c.undo();
  }
}

TEST_F(MoxAbilityMemoryApi, SignificanceAtExactlyTheCriticalValues) {
  const int32_t fsiq = AbilityScore(kFsiq);
  LoadWithRecognitionIndexUpTo(fsiq);
  const struct {
    int32_t discrepancy, option;
    const char* predicted;  // P .05 5, .01 8
    const char* simple;     // S .05 6, .01 9
    const char* predictedCritical;
  } cases[] = {
      {4, 0, "ns", "ns", "8.00"},      {5, 0, ".05", "ns", "8.00"},    {5, 1, ".05*", "ns", "5.00"},
      {6, 1, ".05*", ".05*", "5.00"},  {8, 0, ".01*", ".05", "8.00"},  {8, 1, ".01", ".05*", "5.00"},
      {9, 0, ".01*", ".01*", "8.00"},  {9, 1, ".01", ".01", "5.00"},   {-9, 0, ".01*", ".01*", "8.00"},
      {9, 2, ".01", ".01", ""},        {6, -1, ".05", ".05", ""},
  };
  for (const auto& c : cases) {
    SetMoxOption(3, c.option);
    SCOPED_TRACE("discrepancy " + std::to_string(c.discrepancy) + " option " + std::to_string(c.option));
    // The same discrepancy for both methods: the predicted index lies 3 below the ability score.
    folder_.Write("DELREC.TXT", IndexNormsText(19, [&](int32_t sum) {
      return sum == 10 ? fsiq - c.discrepancy : sum == 11 ? fsiq - 3 - c.discrepancy : 40;
    }));
    ASSERT_EQ(folder_.Load(), K32_NORMS_LOADED);
    SetPrimaryRaw(10, 10);
    ASSERT_EQ(K32CallText("GetMoxPrimaryIndexSimpDiffDiff", kArd), std::to_string(c.discrepancy));
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexSimpDiffSigLevel", kArd), c.simple);
    SetPrimaryRaw(10, 11);
    ASSERT_EQ(K32CallText("GetMoxPrimaryIndexPredMemDiff", kArd), std::to_string(c.discrepancy));
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexPredMemSigLevel", kArd), c.predicted);
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexPredMemSig", kArd), c.predictedCritical);
  }
  SetMoxOption(3, 1);
  EXPECT_EQ(K32CallText("GetMoxPrimaryIndexSimpDiffSig", kArd), "6.00");
  SetMoxOption(3, 0);
  EXPECT_EQ(K32CallText("GetMoxPrimaryIndexSimpDiffSig", kArd), "9.00");
  // The critical values of another age.
  K32Call("SetMoxDateOfTestYear", "2030");
  EXPECT_EQ(K32CallText("GetMoxPrimaryIndexSimpDiffSig", kArd), "90.00");
  K32Call("SetMoxDateOfTestYear", "");
  EXPECT_EQ(K32CallText("GetMoxPrimaryIndexSimpDiffSig", kArd), "");
}

TEST_F(MoxAbilityMemoryApi, EachAbilityOption) {
  LoadWithRecognitionIndexUpTo(100);  // s10 10 gives 91
  SetPrimaryRaw(10, 10);
  for (int32_t option : {0, 1, 2, 3, -1}) {
    SCOPED_TRACE("option 4 = " + std::to_string(option));
    SetMoxOption(4, option);
    if (option < 0 || option > 2) {
      for (const char* getter :
           {"GetMoxPrimaryIndexPredMemPred", "GetMoxPrimaryIndexPredMemDiff", "GetMoxPrimaryIndexPredMemSig",
            "GetMoxPrimaryIndexPredMemSigLevel", "GetMoxPrimaryIndexPredMemFreq", "GetMoxPrimaryIndexSimpDiffDiff",
            "GetMoxPrimaryIndexSimpDiffSig", "GetMoxPrimaryIndexSimpDiffSigLevel", "GetMoxPrimaryIndexSimpDiffFreq"}) {
        for (int32_t index = 0; index < 8; ++index) EXPECT_EQ(K32CallText(getter, index), "") << getter << " " << index;
      }
      continue;
    }
    const int32_t ability = AbilityScore(option);
    const int32_t predicted = ability - PredictionGap(option);
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexPredMemPred", kArd), std::to_string(predicted));
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexPredMemDiff", kArd), std::to_string(predicted - 91));
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexSimpDiffDiff", kArd), std::to_string(ability - 91));
    // The prediction needs no index score; the discrepancies do.
    EXPECT_NE(K32CallText("GetMoxPrimaryIndexPredMemPred", int32_t{0}), "");
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexPredMemDiff", int32_t{0}), "");
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexSimpDiffDiff", int32_t{0}), "");
  }
  SetMoxOption(4, kFsiq);
  for (int32_t bad : {-1, 8}) {
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexPredMemPred", bad), "");
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexSimpDiffDiff", bad), "");
    EXPECT_EQ(K32CallText("GetMoxPrimaryIndexSimpDiffFreq", bad), "");
  }
}

}  // namespace
