/*
 * Maps each norm-loading step to the name of the file it reads, whether its target is in range,
 * and the layout of that file. Every lookup into a name array is guarded by the range check for
 * its vocabulary, so a bad index gives a fixed answer instead of reading out of bounds. The loader
 * relies on these answers: the range check decides malformed, an empty name decides
 * nothing-to-read, and the layout chooses the reader.
 */
#include "mox/norms/mox_norm_files.h"

#include "core/index_checks.h"

// Empty both for an index out of range and for the one primary subtest whose entry is empty.
std::string_view GetMoxPrimaryNormFileName(int32_t subtest) {
  return IsMoxPrimarySubtestValid(subtest) ? kMoxPrimaryNormFiles[subtest] : std::string_view();
}

std::string_view GetMoxAuditoryNormFileName(int32_t score) {
  return IsMoxAuditorySlotValid(score) ? kMoxAuditoryNormFiles[score] : std::string_view();
}

// Empty both for an index out of range and for the one supplemental entry that is empty.
std::string_view GetMoxSupplementalNormFileName(int32_t score) {
  return IsMoxSupplementalSlotValid(score) ? kMoxSupplementalNormFiles[score] : std::string_view();
}

std::string_view GetMoxIndexNormFileName(int32_t index) {
  return IsMoxIndexValid(index) ? kMoxIndexNormFiles[index] : std::string_view();
}

// Unlike the other getters, a bad ability yields kMoxNoAbilityNormFile rather than empty, so an
// ability table never looks file-less. The rows are indexed by ability, so ability 0 gets
// TAB_B2.TXT for its predicted indexes.
std::string_view GetMoxAbilityNormFileName(MoxNormTable table, int32_t ability) {
  if (!IsMoxAbilityValid(ability)) return kMoxNoAbilityNormFile;
  const MoxAbilityNormFiles& files = kMoxAbilityNormFiles[ability];
  switch (table) {
    case MoxNormTable::kPredictedIndexes: return files.predictedIndexes;
    case MoxNormTable::kPredictedSigs: return files.predictedSigs;
    case MoxNormTable::kSimpleSigs: return files.simpleSigs;
    case MoxNormTable::kPredictedCuts: return files.predictedCuts;
    case MoxNormTable::kSimpleCuts: return files.simpleCuts;
    // Any table outside the five ability-memory tables also gets the placeholder name.
    default: return kMoxNoAbilityNormFile;
  }
}

// The composite, pair and SEM tables have no vocabulary, so their target is ignored and they are
// always valid.
bool IsMoxNormStepValid(const MoxNormStep& step) {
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

// After a step passes IsMoxNormStepValid, an empty name comes only from an empty entry in the
// primary or supplemental name array.
std::string_view MoxNormStepFileName(const MoxNormStep& step) {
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
  // Reached only for a table value outside the named enumerators.
  return {};
}

// The supplemental table is the only one whose layout depends on the target. Information and
// Discrimination have layouts of their own, and every other supplemental score uses the
// scaled-score layout.
MoxNormFileKind MoxNormStepFileKind(const MoxNormStep& step) {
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
  // Fallback for a table value outside the enumerators.
  return MoxNormFileKind::kSems;
}
