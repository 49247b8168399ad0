/*
 * Loads one norm step, from a file or from text already in memory, into the shared MoxNorms store.
 * A step is first screened by ResultWithoutReading, and then ReadByStep dispatches on its table to
 * the reader for that layout. Allocation failure while reading is turned into kNormsOutOfMemory
 * instead of escaping.
 */
#include <new>
#include <optional>

#include "mox/norms/mox_norm_readers.h"
#include "norms/norm_file_text.h"

namespace {

// The two supplemental scores with their own layouts get their own readers. Every other
// scaled-score file is read between the raw-score bounds of its vocabulary entry.
NormLoadResult ReadScaledScoreFile(const MoxNormStep& step, std::string_view text, const MoxRawScoreInfo& range,
                                   std::vector<ScaledScoreRow>& table) {
  switch (MoxNormStepFileKind(step)) {
    case MoxNormFileKind::kInformationPercentages: return ReadMoxInformationPercentages(text, table);
    case MoxNormFileKind::kDiscriminationPercentages: return ReadMoxDiscriminationPercentages(text, table);
    default: return ReadMoxScaledScores(text, range.minRaw, range.maxRaw, table);
  }
}

// The target t indexes both the vocabulary arrays and the norms arrays. It is only in range
// because callers pass steps through ResultWithoutReading first.
NormLoadResult ReadByStep(const MoxNormStep& step, std::string_view text, MoxNorms& norms) {
  const int32_t t = step.target;
  switch (step.table) {
    case MoxNormTable::kPrimary: return ReadScaledScoreFile(step, text, kMoxPrimarySubtests[t], norms.primaryNorms[t]);
    case MoxNormTable::kAuditory: return ReadScaledScoreFile(step, text, kMoxAuditoryScores[t], norms.auditoryNorms[t]);
    case MoxNormTable::kSupplemental:
      return ReadScaledScoreFile(step, text, kMoxSupplementalScores[t], norms.supplementalNorms[t]);
    // The index's maxSum sets how many records the sum-to-score table holds.
    case MoxNormTable::kIndex: return ReadMoxIndexNorms(text, kMoxIndexes[t].maxSum, norms.indexNorms[t]);
    case MoxNormTable::kCompositePercentiles: return ReadMoxProcessComposites(text, norms.compositePercentiles);
    case MoxNormTable::kIndexPairSigs: return ReadMoxIndexPairSigs(text, norms.indexPairSigs);
    case MoxNormTable::kIndexPairFreqs: return ReadMoxIndexPairFreqs(text, norms.indexPairFreqs);
    case MoxNormTable::kPrimaryPairSigs: return ReadMoxPrimaryPairSigs(text, norms.primaryPairSigs);
    case MoxNormTable::kCombinedPairSigs: return ReadMoxCombinedPairSigs(text, norms.combinedPairSigs);
    case MoxNormTable::kPredictedIndexes: return ReadMoxPredictedIndexes(text, norms.predictedIndexes[t]);
    case MoxNormTable::kPredictedSigs: return ReadMoxAbilityMemorySigs(text, norms.predictedSigs[t]);
    case MoxNormTable::kSimpleSigs: return ReadMoxAbilityMemorySigs(text, norms.simpleSigs[t]);
    case MoxNormTable::kPredictedCuts: return ReadMoxAbilityMemoryCuts(text, norms.predictedCuts[t]);
    case MoxNormTable::kSimpleCuts: return ReadMoxAbilityMemoryCuts(text, norms.simpleCuts[t]);
    case MoxNormTable::kSems: return ReadMoxSems(text, norms.primarySems, norms.indexSems);
  }
  // Reached only for a table value outside the named enumerators.
  return kNormFileMalformed;
}

// The result of a step that reads nothing: one whose index is out of range, or one without a file.
std::optional<NormLoadResult> ResultWithoutReading(const MoxNormStep& step) {
  // An out-of-range target is rejected before any array is indexed with it.
  if (!IsMoxNormStepValid(step)) return kNormFileMalformed;
  // A valid step whose file name is empty has nothing to read and counts as loaded.
  if (MoxNormStepFileName(step).empty()) return kNormsLoaded;
  return std::nullopt;
}

}  // namespace

NormLoadResult ReadMoxNormText(const MoxNormStep& step, std::string_view text, MoxNorms& norms) {
  if (const std::optional<NormLoadResult> result = ResultWithoutReading(step)) return *result;
  try {
    // Only the reading sits in the try block, so a rejected step never reaches it.
    return ReadByStep(step, text, norms);
  } catch (const std::bad_alloc&) {
    return kNormsOutOfMemory;
  }
}

NormLoadResult ReadMoxNormFile(const MoxNormStep& step, const std::string& path, MoxNorms& norms) {
  // The index is checked, and a step without a file passed, before any file is opened.
  if (const std::optional<NormLoadResult> result = ResultWithoutReading(step)) return *result;
  std::string text;
  // A failure to read the file is returned unchanged, and no norms are touched.
  const NormLoadResult read = ReadNormFileText(path, text);
  if (read != kNormsLoaded) return read;
  // The step is screened again here, which gives the same result as above.
  return ReadMoxNormText(step, text, norms);
}
