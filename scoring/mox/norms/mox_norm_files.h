#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/index_checks.h"
#include "mox/mox_vocabularies.h"
#include "mox/norms/mox_norms.h"

// The 67 MOX-III norm files, the 69 loading steps that read them, and the
// texts and layouts that locate their tables: shared by the loader, its
// readers and the norm-file generator.

// The file layouts.
enum class MoxNormFileKind {
  kScaledScores,               // raw score, 13 scaled scores, reference score; row by raw score
  kInformationPercentages,     // INFOTS.TXT: cumulative proportions, row by line
  kDiscriminationPercentages,  // VRDSCTS.TXT: the same without header or raw-score column
  kIndexNorms,                 // sum of scaled scores to index score, percentile and intervals
  kProcessComposites,          // PROCCOMP.TXT: percentiles of the auditory process composites
  kIndexPairSigs,              // TAB_F1.TXT
  kIndexPairFreqs,             // TAB_F2.TXT
  kPrimaryPairSigs,            // TAB_F3.TXT
  kCombinedPairSigs,           // TAB_F4.TXT
  kPredictedIndexes,           // TAB_B1.TXT to TAB_B3.TXT
  kAbilityMemorySigs,          // TAB_B4.TXT to TAB_B6.TXT, TAB_C1.TXT to TAB_C3.TXT
  kAbilityMemoryCuts,          // TAB_B7.TXT to TAB_B9.TXT, TAB_C4.TXT to TAB_C6.TXT
  kSems,                       // TM3_5.TXT
};

// The table of the store that a step fills.
enum class MoxNormTable {
  kPrimary,               // target: MoxPrimarySubtest
  kAuditory,              // target: MoxAuditoryScore
  kSupplemental,          // target: MoxSupplementalScore
  kIndex,                 // target: MoxIndex
  kCompositePercentiles,
  kIndexPairSigs,
  kIndexPairFreqs,
  kPrimaryPairSigs,
  kCombinedPairSigs,
  kPredictedIndexes,      // target: MoxAbility, likewise below
  kPredictedSigs,
  kSimpleSigs,
  kPredictedCuts,
  kSimpleCuts,
  kSems,
};

struct MoxNormStep {
  MoxNormTable table;
  int32_t target;  // the vocabulary index the table is chosen by; 0 where there is none
};

// File names by vocabulary index; empty where a score has no file of its own.
inline constexpr std::array<std::string_view, kMoxPrimaryCount> kMoxPrimaryNormFiles = {
    "LMITS.TXT", "FACETS.TXT", "VPALRN.TXT", "FPCI14.TXT", "", "SPTS.TXT",
    "LMDTS.TXT", "FC2TS.TXT", "VPA2CTS.TXT", "FPCD14.TXT", "LMDVPA.TXT"};
inline constexpr std::array<std::string_view, kMoxAuditoryCount> kMoxAuditoryNormFiles = {
    "LMI1TS.TXT", "LMLSLP.TXT", "VPAATS.TXT", "VPALSP.TXT", "LMPR.TXT", "VPAPR.TXT"};
inline constexpr std::array<std::string_view, kMoxSupplementalCount> kMoxSupplementalNormFiles = {
    "INFOTS.TXT", "LMIGU.TXT", "WLA1TS.TXT", "WLLRNTS.TXT", "WLLSP.TXT", "WLPRO.TXT",
    "WLRETRO.TXT", "VRIAETS.TXT", "SPNFTS.TXT", "SPNBTS.TXT", "S18WTS.TXT", "",
    "LMDGU.TXT", "FACEPR.TXT", "FPCPR.TXT", "WL2TS.TXT", "WL2RCGTS.TXT", "WLPR.TXT",
    "VRDAETS.TXT", "VR2RTOT.TXT", "VRCPAETS.TXT", "VRDSCTS.TXT", "VRPR.TXT"};
inline constexpr std::array<std::string_view, kMoxIndexCount> kMoxIndexNormFiles = {
    "AUDIMM.TXT", "VISIMM.TXT", "IMM.TXT", "AUDDEL.TXT", "VISDEL.TXT", "DELREC.TXT", "GMI.TXT", "WMI.TXT"};

// The ability-memory files by MoxAbility (0 VIQ, 1 PIQ, 2 FSIQ).
struct MoxAbilityNormFiles {
  std::string_view predictedIndexes;
  std::string_view predictedSigs;
  std::string_view simpleSigs;
  std::string_view predictedCuts;
  std::string_view simpleCuts;
};
inline constexpr std::array<MoxAbilityNormFiles, kMoxAbilityCount> kMoxAbilityNormFiles = {{
    {"TAB_B2.TXT", "TAB_B5.TXT", "TAB_C2.TXT", "TAB_B8.TXT", "TAB_C5.TXT"},
    {"TAB_B3.TXT", "TAB_B6.TXT", "TAB_C3.TXT", "TAB_B9.TXT", "TAB_C6.TXT"},
    {"TAB_B1.TXT", "TAB_B4.TXT", "TAB_C1.TXT", "TAB_B7.TXT", "TAB_C4.TXT"},
}};
// The name an ability outside 0-2 gets; no such file is ever read.
inline constexpr std::string_view kMoxNoAbilityNormFile = "None.TXT";

inline constexpr std::string_view kMoxCompositePercentilesFile = "PROCCOMP.TXT";
inline constexpr std::string_view kMoxIndexPairSigsFile = "TAB_F1.TXT";
inline constexpr std::string_view kMoxIndexPairFreqsFile = "TAB_F2.TXT";
inline constexpr std::string_view kMoxPrimaryPairSigsFile = "TAB_F3.TXT";
inline constexpr std::string_view kMoxCombinedPairSigsFile = "TAB_F4.TXT";
inline constexpr std::string_view kMoxSemsFile = "TM3_5.TXT";

// The file-name getters; the empty name for an index out of range or without a file.
constexpr std::string_view GetMoxPrimaryNormFileName(int32_t subtest) {
  return IsMoxPrimarySubtestValid(subtest) ? kMoxPrimaryNormFiles[subtest] : std::string_view();
}

constexpr std::string_view GetMoxAuditoryNormFileName(int32_t score) {
  return IsMoxAuditorySlotValid(score) ? kMoxAuditoryNormFiles[score] : std::string_view();
}

constexpr std::string_view GetMoxSupplementalNormFileName(int32_t score) {
  return IsMoxSupplementalSlotValid(score) ? kMoxSupplementalNormFiles[score] : std::string_view();
}

constexpr std::string_view GetMoxIndexNormFileName(int32_t index) {
  return IsMoxIndexValid(index) ? kMoxIndexNormFiles[index] : std::string_view();
}

// The file of an ability-memory table (kPredictedIndexes to kSimpleCuts) for a
// MoxAbility; kMoxNoAbilityNormFile for an ability outside 0-2.
constexpr std::string_view GetMoxAbilityNormFileName(MoxNormTable table, int32_t ability) {
  if (!IsMoxAbilityValid(ability)) return kMoxNoAbilityNormFile;
  const MoxAbilityNormFiles& files = kMoxAbilityNormFiles[ability];
  switch (table) {
    case MoxNormTable::kPredictedIndexes: return files.predictedIndexes;
    case MoxNormTable::kPredictedSigs: return files.predictedSigs;
    case MoxNormTable::kSimpleSigs: return files.simpleSigs;
    case MoxNormTable::kPredictedCuts: return files.predictedCuts;
    case MoxNormTable::kSimpleCuts: return files.simpleCuts;
    default: return kMoxNoAbilityNormFile;
  }
}

// False when a step's index is out of the range of its vocabulary.
constexpr bool IsMoxNormStepValid(const MoxNormStep& step) {
  switch (step.table) {
    case MoxNormTable::kPrimary: return IsMoxPrimarySubtestValid(step.target);
    case MoxNormTable::kAuditory: return IsMoxAuditorySlotValid(step.target);
    case MoxNormTable::kSupplemental: return IsMoxSupplementalSlotValid(step.target);
    case MoxNormTable::kIndex: return IsMoxIndexValid(step.target);
    case MoxNormTable::kPredictedIndexes:
    case MoxNormTable::kPredictedSigs:
    case MoxNormTable::kSimpleSigs:
    case MoxNormTable::kPredictedCuts:
    case MoxNormTable::kSimpleCuts: return IsMoxAbilityValid(step.target);
    default: return true;
  }
}

// The name of the file a step reads; empty for the two steps without a file.
constexpr std::string_view MoxNormStepFileName(const MoxNormStep& step) {
  switch (step.table) {
    case MoxNormTable::kPrimary: return GetMoxPrimaryNormFileName(step.target);
    case MoxNormTable::kAuditory: return GetMoxAuditoryNormFileName(step.target);
    case MoxNormTable::kSupplemental: return GetMoxSupplementalNormFileName(step.target);
    case MoxNormTable::kIndex: return GetMoxIndexNormFileName(step.target);
    case MoxNormTable::kCompositePercentiles: return kMoxCompositePercentilesFile;
    case MoxNormTable::kIndexPairSigs: return kMoxIndexPairSigsFile;
    case MoxNormTable::kIndexPairFreqs: return kMoxIndexPairFreqsFile;
    case MoxNormTable::kPrimaryPairSigs: return kMoxPrimaryPairSigsFile;
    case MoxNormTable::kCombinedPairSigs: return kMoxCombinedPairSigsFile;
    case MoxNormTable::kPredictedIndexes:
    case MoxNormTable::kPredictedSigs:
    case MoxNormTable::kSimpleSigs:
    case MoxNormTable::kPredictedCuts:
    case MoxNormTable::kSimpleCuts: return GetMoxAbilityNormFileName(step.table, step.target);
    case MoxNormTable::kSems: return kMoxSemsFile;
  }
  return {};
}

// The layout of the file a step reads.
constexpr MoxNormFileKind MoxNormStepFileKind(const MoxNormStep& step) {
  switch (step.table) {
    case MoxNormTable::kPrimary:
    case MoxNormTable::kAuditory: return MoxNormFileKind::kScaledScores;
    case MoxNormTable::kSupplemental:
      if (step.target == kMoxSupplementalInformation) return MoxNormFileKind::kInformationPercentages;
      if (step.target == kMoxSupplementalDiscrimination) return MoxNormFileKind::kDiscriminationPercentages;
      return MoxNormFileKind::kScaledScores;
    case MoxNormTable::kIndex: return MoxNormFileKind::kIndexNorms;
    case MoxNormTable::kCompositePercentiles: return MoxNormFileKind::kProcessComposites;
    case MoxNormTable::kIndexPairSigs: return MoxNormFileKind::kIndexPairSigs;
    case MoxNormTable::kIndexPairFreqs: return MoxNormFileKind::kIndexPairFreqs;
    case MoxNormTable::kPrimaryPairSigs: return MoxNormFileKind::kPrimaryPairSigs;
    case MoxNormTable::kCombinedPairSigs: return MoxNormFileKind::kCombinedPairSigs;
    case MoxNormTable::kPredictedIndexes: return MoxNormFileKind::kPredictedIndexes;
    case MoxNormTable::kPredictedSigs:
    case MoxNormTable::kSimpleSigs: return MoxNormFileKind::kAbilityMemorySigs;
    case MoxNormTable::kPredictedCuts:
    case MoxNormTable::kSimpleCuts: return MoxNormFileKind::kAbilityMemoryCuts;
    case MoxNormTable::kSems: return MoxNormFileKind::kSems;
  }
  return MoxNormFileKind::kSems;
}

inline constexpr int32_t kMoxNormStepCount = 69;
inline constexpr int32_t kMoxNormFileCount = 67;

// The loading steps in their order.
inline constexpr std::array<MoxNormStep, kMoxNormStepCount> kMoxNormSteps = [] {
  std::array<MoxNormStep, kMoxNormStepCount> steps{};
  std::size_t next = 0;
  auto add = [&](MoxNormTable table, int32_t target) { steps[next++] = {table, target}; };
  for (int32_t i = 0; i < kMoxPrimaryCount; ++i) add(MoxNormTable::kPrimary, i);
  for (int32_t i = 0; i < kMoxAuditoryCount; ++i) add(MoxNormTable::kAuditory, i);
  for (int32_t i = 0; i < kMoxSupplementalCount; ++i) add(MoxNormTable::kSupplemental, i);
  for (int32_t i = 0; i < kMoxIndexCount; ++i) add(MoxNormTable::kIndex, i);
  add(MoxNormTable::kCompositePercentiles, 0);
  add(MoxNormTable::kIndexPairSigs, 0);
  add(MoxNormTable::kIndexPairFreqs, 0);
  add(MoxNormTable::kPrimaryPairSigs, 0);
  add(MoxNormTable::kCombinedPairSigs, 0);
  // The ability-memory tables: FSIQ first, then VIQ and PIQ.
  constexpr int32_t kAbilityOrder[] = {2, 0, 1};
  for (MoxNormTable table : {MoxNormTable::kPredictedIndexes, MoxNormTable::kPredictedSigs, MoxNormTable::kSimpleSigs,
                             MoxNormTable::kPredictedCuts, MoxNormTable::kSimpleCuts}) {
    for (int32_t ability : kAbilityOrder) add(table, ability);
  }
  add(MoxNormTable::kSems, 0);
  return steps;
}();

// Header texts, searched for case-sensitively as plain substrings.
inline constexpr std::string_view kMoxScaledScoresHeader = "RS";  // also of INFOTS.TXT
inline constexpr std::string_view kMoxIndexNormsHeader = "SUM_SS";  // also of PROCCOMP.TXT
inline constexpr std::string_view kMoxIndexPairSigsHeader = "Significance\tVis Imm";
inline constexpr std::string_view kMoxIndexPairFreqsHeader = "Discrepancy\tVis-Imm";
inline constexpr std::string_view kMoxSubtestPairsHeader = "Subtests";  // TAB_F3.TXT and TAB_F4.TXT
inline constexpr std::string_view kMoxPredictedIndexesHeader = "Immediate \tImmediate \tMemory \tDelayed";
inline constexpr std::string_view kMoxAbilityMemorySigsHeader = "Mean";
inline constexpr std::string_view kMoxAbilityMemoryCutsHeader = "Primary Indexes";
inline constexpr std::string_view kMoxSemsHeader = "Subtest/Index";

// Line layouts.
// Lines of PROCCOMP.TXT: a main line holds a value and the percentiles of the
// first three composites at it, then a Retrieval value and its percentile; a
// continuation line holds a further Retrieval value and its percentile.
inline constexpr int32_t kMoxProcessMainFields = 6;
inline constexpr int32_t kMoxProcessContinuationFields = 2;
// TAB_F1.TXT: for each AgeGroup a .15 line (level 1), then a .05 line (level 0),
// each with some words before the values.
inline constexpr std::array<int32_t, kMoxLevelCount> kMoxIndexPairSigsLevelOrder = {1, 0};
inline constexpr std::array<int32_t, kMoxLevelCount> kMoxIndexPairSigsSkippedWords = {3, 1};
// TAB_F2.TXT: one word before the values; rows for differences 40 down to 0.
inline constexpr int32_t kMoxIndexPairFreqsSkippedWords = 1;
// TAB_B1.TXT to TAB_B3.TXT: one or two panels a line, each an ability score,
// the 8 predicted index scores and the ability score again.
inline constexpr int32_t kMoxPredictedPanelWords = 1 + kMoxIndexCount + 1;
inline constexpr int32_t kMoxPredictedPanelsPerLine = 2;
// TAB_B4.TXT and the other critical-value files: for each index a .05 line
// (level 1), then a .01 line (level 0); the values follow the third TAB.
inline constexpr std::array<int32_t, kMoxLevelCount> kMoxAbilityMemorySigsLevelOrder = {1, 0};
inline constexpr int32_t kMoxAbilityMemorySigsSkippedTabs = 3;
// TAB_B7.TXT and the other cut-point files: the words give the differences of
// 25, 20, 15, 10, 5, 4, 3, 2 and 1 %, the reverse of the table's columns.
inline constexpr std::array<int32_t, kMoxAbilityMemoryCutCount> kMoxAbilityMemoryCutColumns = {8, 7, 6, 5, 4,
                                                                                                 3, 2, 1, 0};
