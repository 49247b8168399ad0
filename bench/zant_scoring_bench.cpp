// One full sweep of every ZANT-III getter for one complete case: every slot,
// every composite and every composite pair, each text result allocated and
// freed as the program does. Nothing is cached, so each getter recomputes its
// value from the raw scores. Goal: a sweep below 100 microseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "kestrin32.h"

namespace {

using SlotText = K32Text (*)(int32_t);
using PairText = K32Text (*)(int32_t, int32_t);
using PlainText = K32Text (*)(void);

// Per-slot getters, each taking a slot index and returning a K32Text that Take frees.
constexpr SlotText kSlotTexts[] = {
    GetZantRawScore,     GetZantScaledScore, GetZantPR,         GetZantRefGroup,        GetZantMean,
    GetZantDiffMean,     GetZantSigDiff,     GetZantSigDiffLevel, GetZantFreq,          GetZantStrengthWeakness,
    GetZantSubtestSem,   GetZantSubtestAbrev, GetZantSubtestName, GetZantSubtestNameWithAbrev};
// Composite getters, called with composite indexes 0 to 6.
constexpr SlotText kCompositeTexts[] = {
    GetZantCompositeIQIndex,        GetZantCompositeConfInterval, GetZantCompositePR,
    GetZantCompositeClassification, GetZantCompositeSumScaledScores, GetZantCompositeSem,
    GetZantCompositeMean,           GetZantScatter,               GetZantScatterFreq,
    GetZantScatterSig,              GetZantCompositeAbrev,        GetZantCompositeName};
// Pair getters, each called once for every pair in kPairs.
constexpr PairText kPairTexts[] = {GetZantCompositeDifference, GetZantCompositeDiffFrequency,
                                   GetZantCompositeDiffSignificance, GetZantCompositeDiffSignificanceLevel,
                                   GetZantCompositeDifferenceName};
// Getters with no argument, called once per sweep.
constexpr PlainText kPlainTexts[] = {
    GetZantDateOfTestMonth, GetZantDateOfTestDay, GetZantDateOfTestYear, GetZantDateOfTest,
    GetZantAgeYear,         GetZantAgeMonth,      GetZantAgeDay,         GetZantAge,
    GetZantLongestDigSpanForwardFrequency, GetZantLongestDigSpanBackwardFrequency, GetZantLongestDigSpanDiff,
    GetZantLongestDigSpanDiffFrequency};
// The compared composite pairs.
constexpr int32_t kPairs[][2] = {{0, 1}, {3, 4}, {3, 5}, {3, 6}, {4, 5}, {4, 6}, {5, 6}};

// A 40-year-old with every raw score entered.
bool SetUpCompleteCase() {
  // Any result other than K32_NORMS_LOADED fails the setup, which skips the benchmark.
  if (LoadZantDataFiles(TORVA_BIN_DIR "/zantdata/") != K32_NORMS_LOADED) return false;
  // Both resets clear earlier demographic and ZANT state before the case is entered.
  ResetDemografData();
  ResetZantData();
  // The test date falls 40 years, 3 months and 10 days after the date of birth.
  SetCaseDateOfBirthYear("1960");
  SetCaseDateOfBirthMonth("3");
  SetCaseDateOfBirthDay("10");
  SetZantDateOfTestYear("2000");
  SetZantDateOfTestMonth("6");
  SetZantDateOfTestDay("20");
  const int raws[20] = {15, 35, 70, 10, 5, 80, 18, 34, 11, 13, 8, 7, 14, 11, 17, 30, 10, 28, 6, 5};
  for (int32_t slot = 0; slot < 20; ++slot) {
    // A return other than 1 counts as refused and fails the setup.
    if (SetZantRawScore(slot, std::to_string(raws[slot]).c_str()) != 1) return false;
  }
  return true;
}

// Each text is freed right after it is taken, so no allocation outlives the call that made it.
void Take(K32Text text) {
  benchmark::DoNotOptimize(text);
  TextFree(text);
}

void SweepEveryGetter() {
  // Slots 0 to 20 are swept, one more than the 20 raw scores entered, along with each slot's
  // numeric SEM.
  for (int32_t slot = 0; slot < 21; ++slot) {
    for (SlotText getter : kSlotTexts) Take(getter(slot));
    benchmark::DoNotOptimize(GetZantSubtestSemValue(slot));
  }
  // Each composite also has its numeric SEM read alongside the text getters.
  for (int32_t composite = 0; composite < 7; ++composite) {
    for (SlotText getter : kCompositeTexts) Take(getter(composite));
    benchmark::DoNotOptimize(GetZantCompositeSemValue(composite));
  }
  for (const auto& pair : kPairs) {
    for (PairText getter : kPairTexts) Take(getter(pair[0], pair[1]));
  }
  for (PlainText getter : kPlainTexts) Take(getter());
  // Flags 0 to 4, then options 0 to 6 read as both a value and a text.
  for (int32_t flag = 0; flag < 5; ++flag) benchmark::DoNotOptimize(GetZantFlag(flag));
  for (int32_t option = 0; option < 7; ++option) {
    benchmark::DoNotOptimize(GetZantOptionValue(option));
    Take(GetZantOption(option));
  }
  benchmark::DoNotOptimize(GetZantAgeGroup());
  benchmark::DoNotOptimize(IsZantDateOfTestValid());
  // Both tables, 0 and 1, are read on every sweep.
  benchmark::DoNotOptimize(GetAverageScoresAndSubtestsTable(0));
  benchmark::DoNotOptimize(GetAverageScoresAndSubtestsTable(1));
  Take(GetZantDigSymPairingCumPercent(10));
  Take(GetZantDigSymFreeRecallCumPercent(5));
  Take(GetZantDigSymCopyCumPercent(80));
}

void BM_ZantGetterSweep(benchmark::State& state) {
  if (!SetUpCompleteCase()) {
    state.SkipWithError("the norm folder or the case does not load");
    return;
  }
  // Both ways of comparing with a mean.
  SetZantOptionValue(3, static_cast<int32_t>(state.range(0)));
  // Option 3 is set once before the loop and stays the same for every sweep.
  for (auto _ : state) SweepEveryGetter();
  // The norms are unloaded once after timing, so each benchmark run starts by loading them again.
  UnloadZantDataFiles();
}
// Arg(0) and Arg(1) run the sweep once for each value given to option 3.
BENCHMARK(BM_ZantGetterSweep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
