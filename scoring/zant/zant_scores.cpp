/*
 * Turns raw scores into scaled scores at the case's AgeGroup, combines them into the verbal,
 * performance and full-scale sums and the four index sums, and looks those sums up for scores,
 * percentiles, intervals and SEMs. Each public getter reads the record afresh, while
 * GetZantScaledScoresValue gathers every subtest's scaled score once so that a composite sum is
 * built from one snapshot. VIQ and PIQ sums go through substitution of a supplementary subtest
 * and, for one remaining gap, prorating, and as a side effect they rewrite the scale's result
 * flags. Index sums need every member. Sums are carried in 64 bits and clamped to int32 only at
 * the end.
 */
#include "zant/zant_scores.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>

#include "core/index_checks.h"
#include "core/number_format.h"
#include "zant/norms/zant_norm_lookups.h"
#include "zant/zant_record.h"
#include "zant/zant_slots.h"

namespace {

int32_t ScaledScoreAt(int32_t slot, int32_t ageGroup) {
  const int32_t raw = GetZantRawScoreValue(slot);
  if (IsMissing(raw) || IsMissing(ageGroup)) return MISSING;
  return LookupZantScaledScore(slot, raw, ageGroup);
}

// Norm cells may hold any 32-bit value, so sums are kept in 64 bits and only
// brought back into range at the end, where an absurd sum finds no table entry.
int32_t ToInt32(int64_t value) {
  // Example: three VCI members at INT32_MAX sum to about 6.4e9 in 64 bits and clamp to INT32_MAX,
  // which then finds no composite-table entry instead of wrapping to a small or negative sum that
  // looks valid.
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Substitution code adjusts both fields: a substitute that fills a gap adds its score to sum and
// takes one off missing.
struct PartialSum {
  int64_t sum = 0;
  int32_t missing = 0;
};

// The members of each composite's sum: the scale without supplementary subtests
// for VIQ and PIQ, the index members for an index (FSIQ has none of its own).
constexpr std::array<std::array<bool, kZantSlotCount>, kZantCompositeCount> kSumMembers = [] {
  // Evaluated at compile time from the slot table. VIQ gets VO, SI, AR, INF, CO and DSP (six) and
  // PIQ gets PC, DSY, BD, MR and PA (five), because SS, LN and OA have a scale only when
  // supplementary subtests are asked for. VCI is VO, SI and INF, and PSI is DSY and SS. FSIQ's row
  // stays all false, so its sum is built from VIQ and PIQ.
  std::array<std::array<bool, kZantSlotCount>, kZantCompositeCount> members{};
  for (int32_t composite = 0; composite < kZantCompositeCount; ++composite) {
    for (int32_t slot = 0; slot < kZantSlotCount; ++slot) {
      const bool isScale = composite == kZantVIQ || composite == kZantPIQ;
      members[composite][slot] = isScale ? GetZantScaleOfSlot(slot, false) == composite
                                         : composite != kZantFSIQ && GetZantIndexOfSlot(slot) == composite;
    }
  }
  return members;
}();

PartialSum SumOfMembers(const ZantScaledScores& scores, int32_t composite) {
  PartialSum partial;
  // Only the 14 subtest slots are visited, so the other slots never count toward the sum or toward
  // missing.
  for (int32_t slot : kZantSubtestSlots) {
    if (!kSumMembers[composite][slot]) continue;
    const int32_t scaled = scores.bySlot[slot];
    if (IsMissing(scaled)) ++partial.missing;
    else partial.sum += scaled;
  }
  return partial;
}

// One gap is prorated (halves go up); more gaps leave no sum and none of the
// scale's flags set.
int32_t CompleteScaleSum(const PartialSum& partial, int32_t proratedFlag, double factor,
                         std::initializer_list<int32_t> scaleFlags) {
  if (partial.missing == 0) return ToInt32(partial.sum);
  // With exactly one gap, the present members are scaled by the factor (members over members
  // present), 0.5 is added and the cast truncates; e.g. PIQ 42 × 1.25 = 52.5, + 0.5 = 53.0, giving
  // 53.
  if (partial.missing == 1) {
    SetZantFlag(proratedFlag, 1);
    // The clamp keeps the double inside int64 range before the cast, and ToInt32 then brings the
    // result into int32 range.
    const double prorated = std::clamp(static_cast<double>(partial.sum) * factor + 0.5, -1e18, 1e18);
    return ToInt32(static_cast<int64_t>(prorated));
  }
  // Two or more gaps: the scale's flags are cleared here as well, because the caller's
  // substitution may already have set one of them to 1.
  for (int32_t flag : scaleFlags) SetZantFlag(flag, 0);
  return MISSING;
}

int32_t VerbalSum(const ZantScaledScores& scores) {
  // Reset first so that a 1 left by an earlier call cannot survive a recomputation.
  SetZantFlag(kZantFlagVIQProrated, 0);
  SetZantFlag(kZantFlagLNInVIQ, 0);
  PartialSum partial = SumOfMembers(scores, kZantVIQ);
  const int32_t ln = scores.bySlot[kZantSlotLN];
  const int32_t dsp = scores.bySlot[kZantSlotDSP];
  // DSP is a VIQ member, so when it is absent it was counted as a gap; LN fills that gap, so the
  // missing count drops by one.
  if (!IsMissing(ln) && IsMissing(dsp)) {
    SetZantFlag(kZantFlagLNInVIQ, 1);
    partial.sum += ln;
    --partial.missing;
  } else if (!IsMissing(ln) && !IsMissing(dsp) && GetZantOptionSetting(kZantOptionAlwaysSubLN) != 0) {
    SetZantFlag(kZantFlagLNInVIQ, 1);
    partial.sum += int64_t{ln} - dsp;
  }
  // 1.2 is six members over five.
  return CompleteScaleSum(partial, kZantFlagVIQProrated, 1.2, {kZantFlagVIQProrated, kZantFlagLNInVIQ});
}

int32_t PerformanceSum(const ZantScaledScores& scores) {
  SetZantFlag(kZantFlagPIQProrated, 0);
  SetZantFlag(kZantFlagSSInPIQ, 0);
  SetZantFlag(kZantFlagOAInPIQ, 0);
  PartialSum partial = SumOfMembers(scores, kZantPIQ);
  const int32_t ss = scores.bySlot[kZantSlotSS];
  const int32_t dsy = scores.bySlot[kZantSlotDSY];
  bool symbolSearchUsed = false;
  // Same rule as LN for DSP: SS fills DSY's gap, or replaces DSY under the option.
  if (!IsMissing(ss) && IsMissing(dsy)) {
    symbolSearchUsed = true;
    partial.sum += ss;
    --partial.missing;
  } else if (!IsMissing(ss) && !IsMissing(dsy) && GetZantOptionSetting(kZantOptionAlwaysSubSS) != 0) {
    symbolSearchUsed = true;
    partial.sum += int64_t{ss} - dsy;
  }
  SetZantFlag(kZantFlagSSInPIQ, symbolSearchUsed ? 1 : 0);
  // A MISSING AgeGroup does not block Object Assembly (there are no scaled scores then anyway).
  const bool oldestWithoutOA =
      GetZantOptionSetting(kZantOptionNoOASubForOldest) != 0 && !IsMissing(scores.ageGroup) && scores.ageGroup >= 10;
  const int32_t oa = scores.bySlot[kZantSlotOA];
  // OA fills at most one gap and only when SS was not substituted, so a PIQ sum never holds both.
  // With two gaps and OA present, one gap remains and is prorated.
  if (!oldestWithoutOA && partial.missing >= 1 && !symbolSearchUsed && !IsMissing(oa)) {
    SetZantFlag(kZantFlagOAInPIQ, 1);
    partial.sum += oa;
    --partial.missing;
  }
  // 1.25 is five members over four.
  return CompleteScaleSum(partial, kZantFlagPIQProrated, 1.25,
                          {kZantFlagPIQProrated, kZantFlagSSInPIQ, kZantFlagOAInPIQ});
}

}  // namespace

int32_t GetZantScaledScoreValue(int32_t slot) { return ScaledScoreAt(slot, GetZantAgeGroupValue()); }

ZantScaledScores GetZantScaledScoresValue() {
  ZantScaledScores scores;
  scores.ageGroup = GetZantAgeGroupValue();
  // Every slot starts MISSING, so non-subtest slots and subtests without a raw score stay MISSING,
  // and without an AgeGroup nothing is looked up.
  scores.bySlot.fill(MISSING);
  if (IsMissing(scores.ageGroup)) return scores;
  const ZantTestRecord& record = ZantRecord();
  for (int32_t slot : kZantSubtestSlots) {
    const int32_t raw = slot == kZantSlotDSP ? GetZantRawScoreValue(slot) : record.rawScores[slot];
    if (!IsMissing(raw)) scores.bySlot[slot] = LookupZantScaledScore(slot, raw, scores.ageGroup);
  }
  return scores;
}

// The reference-group score is looked up from the raw score alone, so it is available when the
// AgeGroup is not.
std::string GetZantRefGroupText(int32_t slot) {
  const int32_t raw = GetZantRawScoreValue(slot);
  if (IsMissing(raw)) return {};
  return FormatInt(LookupZantRefScore(slot, raw));
}

int32_t GetZantCompositeSumScaledScoresValue(int32_t composite) {
  // Validity is checked only here; the scores overload answers MISSING through its default case.
  if (!IsZantCompositeValid(composite)) return MISSING;
  return GetZantCompositeSumScaledScoresValue(GetZantScaledScoresValue(), composite);
}

int32_t GetZantCompositeSumScaledScoresValue(const ZantScaledScores& scores, int32_t composite) {
  switch (composite) {
    case kZantVIQ:
      return VerbalSum(scores);
    case kZantPIQ:
      return PerformanceSum(scores);
    case kZantFSIQ: {
      // The verbal sum runs first, and a MISSING there returns before PerformanceSum, so the PIQ
      // flags then keep their earlier values. Each half may carry its own prorated gap.
      const int32_t verbal = VerbalSum(scores);
      if (IsMissing(verbal)) return MISSING;
      const int32_t performance = PerformanceSum(scores);
      if (IsMissing(performance)) return MISSING;
      return ToInt32(int64_t{verbal} + performance);
    }
    case kZantVCI:
    case kZantPOI:
    case kZantWMI:
    case kZantPSI: {
      const PartialSum partial = SumOfMembers(scores, composite);
      // Indexes are never prorated: one absent member leaves no sum, and no flag is touched.
      return partial.missing == 0 ? ToInt32(partial.sum) : MISSING;
    }
    default:
      return MISSING;
  }
}

int32_t GetZantCompositeIQIndexValue(int32_t composite) {
  if (!IsZantCompositeValid(composite)) return MISSING;
  return GetZantCompositeIQIndexValue(GetZantScaledScoresValue(), composite);
}

int32_t GetZantCompositeIQIndexValue(const ZantScaledScores& scores, int32_t composite) {
  const int32_t sum = GetZantCompositeSumScaledScoresValue(scores, composite);
  return IsMissing(sum) ? MISSING : LookupZantCompositeScore(composite, sum);
}

std::string GetZantCompositePercentileText(int32_t composite) {
  const int32_t sum = GetZantCompositeSumScaledScoresValue(composite);
  // Goes through the record-reading overload, so each call recomputes the scaled scores and, for
  // VIQ, PIQ or FSIQ, rewrites the scale flags.
  return IsMissing(sum) ? std::string() : LookupZantCompositePercentile(composite, sum);
}

std::string GetZantCompositeIntervalText(int32_t composite) {
  const int32_t sum = GetZantCompositeSumScaledScoresValue(composite);
  if (IsMissing(sum)) return {};
  // Option 4 is the interval level itself: 1 the 90 % column, 0 the 95 % column.
  const int32_t option = GetZantOptionSetting(kZantOptionIntervalLevel);
  // The option value reaches the lookup unchanged; the lookup decides what values other than 0 and
  // 1 give.
  return LookupZantCompositeInterval(composite, sum, option);
}

double GetZantSubtestSemAtAge(int32_t slot) {
  if (!IsZantSlotValid(slot)) return MISSING_DOUBLE;
  // The AgeGroup is passed without a check, so a MISSING one goes to the lookup as it is.
  return LookupZantSubtestSem(slot, GetZantAgeGroupValue());
}

double GetZantCompositeSemAtAge(int32_t composite) {
  if (!IsZantCompositeValid(composite)) return MISSING_DOUBLE;
  return LookupZantCompositeSem(composite, GetZantAgeGroupValue());
}
