/*
 * Computes the ability-memory discrepancy between the chosen ZANT-III composite and each MOX-III
 * primary index, then turns it into a critical value, a significance text and a base-rate band.
 * Every public function reads the ability option again through ChosenAbility, so the functions
 * share no state beyond the stored options and scores. The difference function feeds both text
 * functions, and each returns an empty string whenever the difference is MISSING. With the
 * predicted method, the ability side is replaced by the index predicted from the ability score.
 */
#include "mox/mox_ability_memory.h"

#include <array>
#include <string_view>

#include "core/base_rate_band.h"
#include "core/index_checks.h"
#include "core/saturating_int.h"
#include "core/significance_text.h"
#include "mox/mox_record.h"
#include "mox/mox_scores.h"
#include "mox/norms/mox_norm_lookups.h"
#include "mox/norms/mox_norms.h"
#include "zant/zant_scores.h"

namespace {

// These are the labels passed to SignificanceLevelText, in the same order as the lookups at level
// 0 and then level 1 below, so level 0 is the .01 column.
constexpr SignificanceLevels kLevels01And05 = {".01", ".05"};
// The percentages of the cut points, rarest first (columns 0 to 8).
constexpr std::array<std::string_view, kMoxAbilityMemoryCutCount> kCutPercents = {"1",  "2",  "3",  "4", "5",
                                                                                   "10", "15", "20", "25"};

// The option is read on every call rather than cached, so a changed option takes effect at once.
int32_t ChosenAbility() { return GetMoxOptionSetting(kMoxOptionAbility); }
int32_t MethodCode(MoxAbilityMemoryMethod method) { return static_cast<int32_t>(method); }

}  // namespace

int32_t GetMoxAbilityScoreValue() {
  const int32_t ability = ChosenAbility();
  return IsMoxAbilityValid(ability) ? GetZantCompositeIQIndexValue(ability) : MISSING;
}

int32_t GetMoxPrimaryIndexPredMemPredValue(int32_t index) {
  // No ZANT-III score is computed for a bad index.
  if (!IsMoxIndexValid(index)) return MISSING;
  return LookupMoxPredictedIndex(ChosenAbility(), index);
}

int32_t GetMoxAbilityMemoryDiffValue(MoxAbilityMemoryMethod method, int32_t index) {
  if (!IsMoxIndexValid(index)) return MISSING;
  // With the predicted method the result is predicted index minus actual index. For example, a
  // prediction of 104 and an index of 92 give 12.
  const int32_t ability = method == MoxAbilityMemoryMethod::kPredicted ? GetMoxPrimaryIndexPredMemPredValue(index)
                                                                       : GetMoxAbilityScoreValue();
  if (IsMissing(ability)) return MISSING;
  const int32_t memory = GetMoxPrimaryIndexValue(index);
  // The result is ability minus memory, so a positive value means memory lies below ability.
  return IsMissing(memory) ? MISSING : SaturatedDifference(ability, memory);
}

double GetMoxAbilityMemorySigValue(MoxAbilityMemoryMethod method, int32_t index) {
  // The level of option 3 is passed straight through as the column, so this returns only the
  // critical value that the option selects.
  return LookupMoxAbilityMemorySig(ChosenAbility(), index, GetMoxAgeGroupValue(),
                                   GetMoxOptionSetting(kMoxOptionAbilityMemoryLevel), MethodCode(method));
}

std::string GetMoxAbilityMemorySigLevelText(MoxAbilityMemoryMethod method, int32_t index) {
  const int32_t difference = GetMoxAbilityMemoryDiffValue(method, index);
  if (IsMissing(difference)) return {};
  const int32_t ability = ChosenAbility();
  const int32_t ageGroup = GetMoxAgeGroupValue();
  // Both level columns are looked up so the text can report whichever level the difference
  // reaches, while the option level only chooses which label is marked.
  return SignificanceLevelText(difference, LookupMoxAbilityMemorySig(ability, index, ageGroup, 0, MethodCode(method)),
                               LookupMoxAbilityMemorySig(ability, index, ageGroup, 1, MethodCode(method)),
                               kLevels01And05, GetMoxOptionSetting(kMoxOptionAbilityMemoryLevel));
}

std::string GetMoxAbilityMemoryFreqText(MoxAbilityMemoryMethod method, int32_t index) {
  const int32_t difference = GetMoxAbilityMemoryDiffValue(method, index);
  if (IsMissing(difference)) return {};
  // A difference of zero or less means memory is not below ability, and such a difference has no
  // base rate.
  if (difference < 1) return "NA";
  std::array<double, kMoxAbilityMemoryCutCount> cuts{};
  for (int32_t column = 0; column < kMoxAbilityMemoryCutCount; ++column) {
    const int32_t cut = LookupMoxAbilityMemoryCut(ChosenAbility(), index, column, MethodCode(method));
    // A missing cut is kept as MISSING_DOUBLE rather than skipped, so the band search can still
    // tell when it reaches one.
    cuts[column] = IsMissing(cut) ? MISSING_DOUBLE : cut;
  }
  // RareEnd::kHigh makes the largest differences the rarest, which matches kCutPercents running
  // from 1% at column 0 up to 25% at column 8.
  return BaseRateBandText(difference, cuts, kCutPercents, RareEnd::kHigh);
}
