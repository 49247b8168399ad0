// One full sweep of every MOX-III getter for one complete case: every detail,
// primary, auditory and supplemental score, every index and composite, every
// index pair, every pair of subtests and both ability-memory methods, each
// text result allocated and freed as the program does. Nothing is cached, so
// each getter recomputes its value from the detail scores (and the ability
// score from the ZANT-III raw scores). Goal: a sweep below 100 microseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "kestrin32.h"

namespace {

using IndexText = K32Text (*)(int32_t);
using PairText = K32Text (*)(int32_t, int32_t);
using PlainText = K32Text (*)(void);

// Getter tables grouped by argument shape, so one loop sweeps a whole family; every one returns a
// K32Text, which Take frees.
constexpr IndexText kDetailTexts[] = {GetMoxDetailScore, GetMoxDetailName};
constexpr IndexText kPrimaryTexts[] = {GetMoxPrimaryRawScore, GetMoxPrimaryScaledScore, GetMoxPrimaryRefGroup,
                                       GetMoxPrimarySubtestSem, GetMoxPrimaryName};
constexpr IndexText kAuditoryTexts[] = {GetMoxAuditoryRawScore, GetMoxAuditoryScaledScore, GetMoxAuditoryRefGroup,
                                        GetMoxAuditoryName};
constexpr IndexText kSupplementalTexts[] = {GetMoxSupplementalRawScore,      GetMoxSupplementalScaledScore,
                                            GetMoxSupplementalRefGroup,      GetMoxSupplementalScaledScorePR,
                                            GetMoxSupplementalRefGroupPR,    GetMoxSupplementalName};
constexpr IndexText kIndexTexts[] = {
    GetMoxPrimaryIndexSum,           GetMoxPrimaryIndex,              GetMoxPrimaryIndexPercentile,
    GetMoxPrimaryIndexConfInterval,  GetMoxPrimaryIndexClassification, GetMoxPrimaryIndexSem,
    GetMoxPrimaryIndexName,
    // Both ability-memory methods.
    GetMoxPrimaryIndexPredMemPred,   GetMoxPrimaryIndexPredMemDiff,   GetMoxPrimaryIndexPredMemSig,
    GetMoxPrimaryIndexPredMemSigLevel, GetMoxPrimaryIndexPredMemFreq, GetMoxPrimaryIndexSimpDiffDiff,
    GetMoxPrimaryIndexSimpDiffSig,   GetMoxPrimaryIndexSimpDiffSigLevel, GetMoxPrimaryIndexSimpDiffFreq};
constexpr IndexText kCompositeTexts[] = {GetMoxAuditoryCompositeSum, GetMoxAuditoryCompositePercentile,
                                         GetMoxAuditoryCompositeName};
// Pair getters take two index numbers and run once for each pair in kIndexPairs.
constexpr PairText kPairTexts[] = {GetMoxPrimaryIndexDiff, GetMoxPrimaryIndexSig, GetMoxPrimaryIndexSigLevel,
                                   GetMoxPrimaryIndexFreq};
// Getters that take no argument: the date of testing and the age derived from it.
constexpr PlainText kPlainTexts[] = {GetMoxDateOfTestMonth, GetMoxDateOfTestDay, GetMoxDateOfTestYear,
                                     GetMoxDateOfTest,      GetMoxAgeYear,       GetMoxAgeMonth,
                                     GetMoxAgeDay,          GetMoxAge};
// The compared index pairs.
constexpr int32_t kIndexPairs[][2] = {{0, 1}, {0, 3}, {1, 4}, {3, 5}, {3, 4}, {2, 6}, {2, 7}, {6, 7}};

// A 40-year-old with every ZANT-III raw score and every MOX-III detail score entered.
bool SetUpCompleteCase() {
  // Either norm folder failing to load makes setup fail, and the benchmark skips.
  if (LoadZantDataFiles(TORVA_BIN_DIR "/zantdata/") != K32_NORMS_LOADED) return false;
  if (LoadMoxDataFiles(TORVA_BIN_DIR "/moxdata/") != K32_NORMS_LOADED) return false;
  ResetDemografData();
  ResetZantData();
  ResetMoxData();
  // Born 1960-03-10 and tested 2000-06-20 on both batteries, which makes the client 40 years, 3
  // months and 10 days old.
  SetCaseDateOfBirthYear("1960");
  SetCaseDateOfBirthMonth("3");
  SetCaseDateOfBirthDay("10");
  for (auto* setter : {SetZantDateOfTestYear, SetMoxDateOfTestYear}) setter("2000");
  for (auto* setter : {SetZantDateOfTestMonth, SetMoxDateOfTestMonth}) setter("6");
  for (auto* setter : {SetZantDateOfTestDay, SetMoxDateOfTestDay}) setter("20");
  // Only slots 0 to 19 are entered.
  const int zantRaws[20] = {15, 35, 70, 10, 5, 80, 18, 34, 11, 13, 8, 7, 14, 11, 17, 30, 10, 28, 6, 5};
  for (int32_t slot = 0; slot < 20; ++slot) {
    if (SetZantRawScore(slot, std::to_string(zantRaws[slot]).c_str()) != 1) return false;
  }
  // The maximum of each detail score; the loop below enters half of each, rounded up.
  const int detailMax[53] = {14, 25, 7,  25, 8,  25, 8,  48, 8,  8,  8,  8,  64, 12, 12, 12, 12, 12,
                             12, 21, 16, 16, 40, 16, 14, 25, 7,  25, 8,  30, 48, 8,  24, 64, 12, 24,
                             48, 7,  10, 10, 18, 34, 32, 10, 10, 18, 34, 32, 10, 10, 18, 34, 32};
  for (int32_t detail = 0; detail < 53; ++detail) {
    // (max + 1) / 2, so 25 gives 13, 8 gives 4 and 7 gives 4; any refused score fails setup.
    if (SetMoxDetailScore(detail, std::to_string((detailMax[detail] + 1) / 2).c_str()) != 1) return false;
  }
  return true;
}

// DoNotOptimize keeps the call from being dropped, and TextFree releases each text as the program
// does.
void Take(K32Text text) {
  benchmark::DoNotOptimize(text);
  TextFree(text);
}

// N is deduced from the table, so a getter added to a table is swept with no other change; count
// is how many indexes each getter is called with.
template <std::size_t N>
void SweepIndexes(const IndexText (&getters)[N], int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    for (IndexText getter : getters) Take(getter(i));
  }
}

void SweepEveryGetter() {
  // Each family's index count sets how many calls it gets: 53 details with 2 getters each make 106
  // texts.
  SweepIndexes(kDetailTexts, 53);
  SweepIndexes(kPrimaryTexts, 11);
  SweepIndexes(kAuditoryTexts, 6);
  SweepIndexes(kSupplementalTexts, 23);
  SweepIndexes(kIndexTexts, 8);
  SweepIndexes(kCompositeTexts, 4);
  for (int32_t i = 0; i < 11; ++i) benchmark::DoNotOptimize(GetMoxPrimarySubtestSemValue(i));
  for (int32_t i = 0; i < 8; ++i) benchmark::DoNotOptimize(GetMoxPrimaryIndexSemValue(i));
  for (const auto& pair : kIndexPairs) {
    for (PairText getter : kPairTexts) Take(getter(pair[0], pair[1]));
  }
  // Each unordered pair is checked once: 11 subtests make 55 checks.
  for (int32_t a = 0; a < 11; ++a) {
    for (int32_t b = a + 1; b < 11; ++b) benchmark::DoNotOptimize(IsMoxPrimaryDiffSignificant(a, b));
  }
  // The 24 primary and supplemental subtests make 276 pair checks, plus one name each.
  for (int32_t a = 0; a < 24; ++a) {
    Take(GetMoxPrimaryAndSupplementalName(a));
    for (int32_t b = a + 1; b < 24; ++b) benchmark::DoNotOptimize(IsMoxPrimaryAndSupplementalDiffSignificant(a, b));
  }
  for (PlainText getter : kPlainTexts) Take(getter());
  // Options 0 to 4 are read both as a value and as text.
  for (int32_t option = 0; option < 5; ++option) {
    benchmark::DoNotOptimize(GetMoxOptionValue(option));
    Take(GetMoxOption(option));
  }
  benchmark::DoNotOptimize(GetMoxAgeGroup());
  benchmark::DoNotOptimize(IsMoxDateOfTestValid());
}

void BM_MoxGetterSweep(benchmark::State& state) {
  if (!SetUpCompleteCase()) {
    state.SkipWithError("the norm folders or the case do not load");
    return;
  }
  // The ability score of each ZANT-III composite.
  SetMoxOptionValue(4, static_cast<int32_t>(state.range(0)));
  // Only the sweeps are timed; loading before and unloading after lie outside the loop.
  for (auto _ : state) SweepEveryGetter();
  // Unloading after each run keeps it balanced with the load in SetUpCompleteCase, which runs
  // again for the next argument.
  UnloadMoxDataFiles();
  UnloadZantDataFiles();
}
// One run for each value 0, 1 and 2 of MOX-III option 4, reported in microseconds.
BENCHMARK(BM_MoxGetterSweep)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
