/*
 * Compares MOX-III scores two at a time. Primary index pairs get a difference, a critical value, a
 * significance text and a cumulative frequency, while subtest pairs get only a yes-or-no
 * significance test on their scaled scores. Index pairs are keyed by GetMoxIndexPairIndex, so the
 * functions that need norms return MISSING or empty for a pair not found in kMoxIndexPairs. Both
 * subtest tests share IsSignificant, which takes a function giving a scaled score at an age group,
 * so primary subtests and combined-list entries follow the same rule. The significance level comes
 * from option 2 through ChosenLevel.
 */
#include "mox/mox_comparisons.h"

#include <cstdlib>

#include "core/index_checks.h"
#include "core/number_format.h"
#include "core/pair_index.h"
#include "core/saturating_int.h"
#include "core/significance_text.h"
#include "mox/mox_record.h"
#include "mox/mox_scores.h"
#include "mox/mox_vocabularies.h"
#include "mox/norms/mox_norm_lookups.h"

namespace {

int32_t ChosenLevel() { return GetMoxOptionSetting(kMoxOptionIndexDiffLevel); }

// At least the critical value, which must exist; MISSING scores are never significant.
template <class ScaledAt>
bool IsSignificant(int32_t a, int32_t b, double critical, ScaledAt scaledAt) {
  if (IsMissing(critical)) return false;
  const int32_t ageGroup = GetMoxAgeGroupValue();
  const int32_t scaledA = scaledAt(a, ageGroup);
  const int32_t scaledB = scaledAt(b, ageGroup);
  if (IsMissing(scaledA) || IsMissing(scaledB)) return false;
  // The absolute difference is compared, so the order of a and b does not matter. For example,
  // scaled scores of 13 and 8 give 5, which is significant at a critical value of 5 but not at
  // 5.1.
  return std::abs(SaturatedDifference(scaledA, scaledB)) >= critical;
}

// Routes a combined-list entry to the primary or supplemental scaled score by its primary flag.
// The entry must already be valid, because it indexes kMoxCombinedSubtests without a check.
int32_t CombinedScaledScoreAt(int32_t entry, int32_t ageGroup) {
  const MoxCombinedSubtestInfo& info = kMoxCombinedSubtests[entry];
  return info.primary ? GetMoxPrimaryScaledScoreAt(info.score, ageGroup)
                      : GetMoxSupplementalScaledScoreAt(info.score, ageGroup);
}

}  // namespace

int32_t GetMoxIndexPairIndex(int32_t a, int32_t b) { return FindPairIndex(kMoxIndexPairs, a, b); }

// The result is signed, a minus b, so swapping the arguments flips the sign. It needs no pair
// entry, so a == b gives 0 when the score exists.
int32_t GetMoxPrimaryIndexDiffValue(int32_t a, int32_t b) {
  if (!IsMoxIndexValid(a) || !IsMoxIndexValid(b)) return MISSING;
  const int32_t scoreA = GetMoxPrimaryIndexValue(a);
  const int32_t scoreB = GetMoxPrimaryIndexValue(b);
  return IsMissing(scoreA) || IsMissing(scoreB) ? MISSING : SaturatedDifference(scoreA, scoreB);
}

double GetMoxPrimaryIndexSigValue(int32_t a, int32_t b) {
  const int32_t pair = GetMoxIndexPairIndex(a, b);
  if (IsMissing(pair)) return MISSING_DOUBLE;
  // Only the column chosen by option 2 is returned, whereas the text function below reads both
  // columns.
  return LookupMoxIndexPairSig(pair, GetMoxAgeGroupValue(), ChosenLevel());
}

std::string GetMoxPrimaryIndexSigLevelText(int32_t a, int32_t b) {
  const int32_t pair = GetMoxIndexPairIndex(a, b);
  if (IsMissing(pair)) return {};
  const int32_t difference = GetMoxPrimaryIndexDiffValue(a, b);
  if (IsMissing(difference)) return {};
  const int32_t ageGroup = GetMoxAgeGroupValue();
  // Level 0 is .05 and level 1 is .15, matching the order of kLevels05And15.
  return SignificanceLevelText(difference, LookupMoxIndexPairSig(pair, ageGroup, 0),
                               LookupMoxIndexPairSig(pair, ageGroup, 1), kLevels05And15, ChosenLevel());
}

std::string GetMoxPrimaryIndexFreqText(int32_t a, int32_t b) {
  const int32_t pair = GetMoxIndexPairIndex(a, b);
  if (IsMissing(pair)) return {};
  const int32_t difference = GetMoxPrimaryIndexDiffValue(a, b);
  if (IsMissing(difference)) return {};
  // The frequency is looked up by magnitude, so -7 and 7 give the same percentage. It is shown
  // with one decimal, so 12.3 becomes "12.3%".
  const double percent = LookupMoxIndexDiffFreq(pair, std::abs(difference));
  return IsMissing(percent) ? std::string() : FormatDecimal1(percent) + "%";
}

bool IsMoxPrimaryDiffSignificantValue(int32_t a, int32_t b) {
  // Comparing a subtest with itself is rejected before any lookup and reports false.
  if (!IsMoxPrimarySubtestValid(a) || !IsMoxPrimarySubtestValid(b) || a == b) return false;
  return IsSignificant(a, b, LookupMoxPrimaryPairSig(a, b, ChosenLevel()), GetMoxPrimaryScaledScoreAt);
}

bool IsMoxCombinedDiffSignificantValue(int32_t a, int32_t b) {
  if (!IsMoxCombinedSubtestValid(a) || !IsMoxCombinedSubtestValid(b) || a == b) return false;
  return IsSignificant(a, b, LookupMoxSubtestPairSig(a, b, ChosenLevel()), CombinedScaledScoreAt);
}

int32_t GetMoxCombinedPrimarySubtest(int32_t entry) {
  // Returns MISSING both for a bad entry and for an entry of the other kind, so a caller can call
  // both functions and take the result that is not MISSING.
  if (!IsMoxCombinedSubtestValid(entry) || !kMoxCombinedSubtests[entry].primary) return MISSING;
  return kMoxCombinedSubtests[entry].score;
}

int32_t GetMoxCombinedSupplementalSubtest(int32_t entry) {
  if (!IsMoxCombinedSubtestValid(entry) || kMoxCombinedSubtests[entry].primary) return MISSING;
  return kMoxCombinedSubtests[entry].score;
}
