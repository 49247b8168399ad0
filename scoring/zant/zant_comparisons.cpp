/*
 * Computes the comparisons behind the ZANT-III score report: differences between two composites
 * with their significance and base rate, and each subtest's scaled score against the mean of a
 * group of subtests, with its critical value, base-rate band and strength or weakness mark. Each
 * public getter reads the case's scaled scores and options and looks values up in the loaded
 * norms. The mean comparisons pick one column of the mean-difference tables from the subtests that
 * have raw scores, so one column serves both the critical values and the frequency cut points of a
 * slot. Missing inputs pass through as MISSING, MISSING_DOUBLE or an empty text.
 */
#include "zant/zant_comparisons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "core/base_rate_band.h"
#include "core/index_checks.h"
#include "core/number_format.h"
#include "core/pair_index.h"
#include "core/significance_text.h"
#include "zant/norms/zant_norm_lookups.h"
#include "zant/norms/zant_norms.h"
#include "zant/zant_mean_tables.h"
#include "zant/zant_record.h"
#include "zant/zant_slots.h"

namespace {

// The percentages of the mean-difference cut points, rarest first.
constexpr std::string_view kMeanDiffCutPercents[kZantMeanDiffCutCount] = {"1", "2", "5", "10", "25"};

// The subtests each comparison looks at: the union of its columns' groups.
constexpr std::array<uint32_t, 3> kComparisonSubtests = [] {
  std::array<uint32_t, 3> subtests{};
  // Each column's group is ORed into its comparison's entry, so verbal is the union of columns 0
  // and 2, performance of 1, 3 and 8, and overall of 4 to 7, which with column 7 covers all 14
  // subtests.
  for (int32_t table = 0; table < kZantMeanTableCount; ++table) {
    subtests[static_cast<int>(kZantMeanTableComparisons[table])] |= kZantMeanTableGroups[table];
  }
  return subtests;
}();

// A composite's group of subtests: its scale counting supplementary subtests, or its index.
constexpr std::array<std::array<bool, kZantSlotCount>, kZantCompositeCount> kGroupMembers = [] {
  std::array<std::array<bool, kZantSlotCount>, kZantCompositeCount> members{};
  for (int32_t composite = 0; composite < kZantCompositeCount; ++composite) {
    for (int32_t slot = 0; slot < kZantSlotCount; ++slot) {
      // The slot is tested against every composite, so one slot can belong both to a scale and to
      // an index.
      members[composite][slot] = GetZantScaleOfSlot(slot, true) == composite || GetZantIndexOfSlot(slot) == composite;
    }
  }
  return members;
}();

// Slots whose raw score is present, as a bit mask (slot 20 present when both spans are).
uint32_t PresentSubtests() {
  const ZantTestRecord& record = ZantRecord();
  uint32_t mask = 0;
  for (int32_t slot : kZantSubtestSlots) {
    // Slot 20 has no stored raw score of its own, so it is read through GetZantRawScoreValue,
    // which sums the two span slots; every other subtest reads the record directly.
    const int32_t raw = slot == kZantSlotDSP ? GetZantRawScoreValue(slot) : record.rawScores[slot];
    if (!IsMissing(raw)) mask |= uint32_t{1} << slot;
  }
  return mask;
}

// Score of a minus score of b from scores already read.
int32_t DifferenceOf(const ZantScaledScores& scores, int32_t a, int32_t b) {
  // Both composites are checked before any score is read, so a bad index never reaches the score
  // lookup.
  if (!IsZantCompositeValid(a) || !IsZantCompositeValid(b)) return MISSING;
  const int32_t scoreA = GetZantCompositeIQIndexValue(scores, a);
  const int32_t scoreB = GetZantCompositeIQIndexValue(scores, b);
  if (IsMissing(scoreA) || IsMissing(scoreB)) return MISSING;
  // Kept within the 32-bit range, so that its absolute value is one as well.
  constexpr int64_t kLimit = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{scoreA} - scoreB, -kLimit, kLimit));
}


// Averages the scaled scores the predicate admits, skipping MISSING ones, so the divisor is the
// count actually present; twelve subtests at 10 with one at 17 and one at 3 give 140 / 14 = 10.
// With no member present it returns MISSING_DOUBLE rather than dividing by zero, and the 64-bit
// total cannot overflow.
double MeanOfPresent(const ZantScaledScores& scores, bool (*isInGroup)(int32_t composite, int32_t slot),
                     int32_t composite) {
  int64_t total = 0;
  int32_t count = 0;
  for (int32_t slot : kZantSubtestSlots) {
    const int32_t scaled = scores.bySlot[slot];
    if (!isInGroup(composite, slot) || IsMissing(scaled)) continue;
    total += scaled;
    ++count;
  }
  return count == 0 ? MISSING_DOUBLE : static_cast<double>(total) / count;
}

// Admits every slot whatever the composite, letting MeanOfPresent take the overall mean.
bool IsAnySubtest(int32_t, int32_t) { return true; }

double MeanValue(const ZantScaledScores& scores, int32_t slot) {
  if (!IsZantSlotValid(slot)) return MISSING_DOUBLE;
  // With option 3 nonzero the mean is that of the slot's scale counting supplementary subtests,
  // MISSING when the slot has no scale.
  if (GetZantOptionSetting(kZantOptionScaleMeans) != 0) {
    const int32_t scale = GetZantScaleOfSlot(slot, true);
    return IsMissing(scale) ? MISSING_DOUBLE : GetZantCompositeMeanValue(scores, scale);
  }
  // With option 3 zero the overall mean needs an FSIQ sum; only then are all present subtests
  // averaged, FSIQ being passed but ignored by IsAnySubtest.
  if (IsMissing(GetZantCompositeSumScaledScoresValue(scores, kZantFSIQ))) return MISSING_DOUBLE;
  return MeanOfPresent(scores, IsAnySubtest, kZantFSIQ);
}

// A VO scaled score of 17 against a mean of 10 gives 7; the sign is kept, positive above the mean.
double DiffMeanValue(const ZantScaledScores& scores, int32_t slot) {
  if (!IsZantSubtestSlot(slot)) return MISSING_DOUBLE;
  const int32_t scaled = scores.bySlot[slot];
  const double mean = MeanValue(scores, slot);
  if (IsMissing(scaled) || IsMissing(mean)) return MISSING_DOUBLE;
  return scaled - mean;
}

// A subtest against its mean: the difference and the column it is judged in.
struct MeanComparison {
  double difference;
  int32_t table;
};
// Returns the difference with the column chosen for the slot, so the level, band and strength
// texts all judge one difference in one column.
MeanComparison CompareWithMean(int32_t slot) {
  // Only a subtest has a scaled score to compare; the others need no scores read.
  if (!IsZantSubtestSlot(slot)) return {MISSING_DOUBLE, MISSING};
  return {DiffMeanValue(GetZantScaledScoresValue(), slot), GetZantMeanTableOfSlot(slot)};
}

// The critical value of a subtest-minus-mean difference at the level of option 6.
double CriticalValueAtChosenLevel(int32_t table, int32_t slot) {
  // Option 6 is passed straight on as the level index, 0 for .05 and 1 for .15 by the option's
  // comment.
  return LookupZantMeanDiffSig(table, slot, GetZantOptionSetting(kZantOptionMeanDiffLevel));
}

}  // namespace

int32_t GetZantCompositePairIndex(int32_t a, int32_t b) { return FindPairIndex(kZantCompositePairs, a, b); }

int32_t GetZantCompositeDifferenceValue(int32_t a, int32_t b) {
  if (!IsZantCompositeValid(a) || !IsZantCompositeValid(b)) return MISSING;
  return DifferenceOf(GetZantScaledScoresValue(), a, b);
}

std::string GetZantCompositeDiffFrequencyText(int32_t a, int32_t b) {
  const int32_t pair = GetZantCompositePairIndex(a, b);
  if (IsMissing(pair)) return {};
  const int32_t difference = GetZantCompositeDifferenceValue(a, b);
  if (IsMissing(difference)) return {};
  // The sign is dropped, so a minus b and b minus a read the same row of the pair's frequency
  // table; the percentage is shown with one decimal and a percent sign.
  const double percent = LookupZantCompositeDiffFreq(pair, std::abs(difference));
  return IsMissing(percent) ? std::string() : FormatDecimal1(percent) + "%";
}

double GetZantCompositeDiffSignificanceValue(int32_t a, int32_t b) {
  const int32_t pair = GetZantCompositePairIndex(a, b);
  if (IsMissing(pair)) return MISSING_DOUBLE;
  // Option 5 is passed as the level index, picking the .05 or the .15 critical value for the
  // case's age group.
  return LookupZantCompositeDiffSig(pair, GetZantAgeGroupValue(), GetZantOptionSetting(kZantOptionCompositeDiffLevel));
}

std::string GetZantCompositeDiffSignificanceLevelText(int32_t a, int32_t b) {
  const int32_t pair = GetZantCompositePairIndex(a, b);
  if (IsMissing(pair)) return {};
  // The scores are read once, so the difference and the age group used for the lookups come from
  // the same read.
  const ZantScaledScores scores = GetZantScaledScoresValue();
  const int32_t difference = DifferenceOf(scores, a, b);
  if (IsMissing(difference)) return {};
  const int32_t ageGroup = scores.ageGroup;
  // Both critical values are looked up, level 0 and level 1, and option 5 tells which of the two
  // is marked "*"; the tests expect a difference exactly equal to a critical value to reach that
  // level.
  return SignificanceLevelText(difference, LookupZantCompositeDiffSig(pair, ageGroup, 0),
                               LookupZantCompositeDiffSig(pair, ageGroup, 1), kLevels05And15,
                               GetZantOptionSetting(kZantOptionCompositeDiffLevel));
}

int32_t GetZantMeanTableOfScale(int32_t scale) {
  // With option 3 zero every scale, valid or not, uses the overall comparison.
  ZantMeanComparison comparison = ZantMeanComparison::kOverall;
  if (GetZantOptionSetting(kZantOptionScaleMeans) != 0) {
    if (scale == kZantVIQ) comparison = ZantMeanComparison::kVerbal;
    else if (scale == kZantPIQ) comparison = ZantMeanComparison::kPerformance;
    else return MISSING;
  }
  // A column fits when the present subtests of its comparison are exactly its group.
  const uint32_t present = PresentSubtests() & kComparisonSubtests[static_cast<int>(comparison)];
  for (int32_t table = 0; table < kZantMeanTableCount; ++table) {
    if (kZantMeanTableComparisons[table] == comparison && kZantMeanTableGroups[table] == present) return table;
  }
  return MISSING;
}

// With option 3 zero the scale is ignored, so every slot shares the overall column.
int32_t GetZantMeanTableOfSlot(int32_t slot) { return GetZantMeanTableOfScale(GetZantScaleOfSlot(slot, true)); }

bool IsZantCompositeGroupMember(int32_t composite, int32_t slot) {
  // Out-of-range indices return false before the table is indexed.
  return IsZantCompositeValid(composite) && IsZantSlotValid(slot) && kGroupMembers[composite][slot];
}

double GetZantCompositeMeanValue(int32_t composite) {
  return GetZantCompositeMeanValue(GetZantScaledScoresValue(), composite);
}

double GetZantCompositeMeanValue(const ZantScaledScores& scores, int32_t composite) {
  // The composite's sum must be present first, so a composite without a sum gives MISSING_DOUBLE
  // even when some members have scores.
  if (IsMissing(GetZantCompositeSumScaledScoresValue(scores, composite))) return MISSING_DOUBLE;
  return MeanOfPresent(scores, IsZantCompositeGroupMember, composite);
}

double GetZantMeanValue(int32_t slot) { return MeanValue(GetZantScaledScoresValue(), slot); }

double GetZantDiffMeanValue(int32_t slot) {
  // Non-subtest slots return MISSING_DOUBLE without reading the scaled scores.
  return IsZantSubtestSlot(slot) ? DiffMeanValue(GetZantScaledScoresValue(), slot) : MISSING_DOUBLE;
}

double GetZantSigDiffValue(int32_t slot) { return CriticalValueAtChosenLevel(GetZantMeanTableOfSlot(slot), slot); }

std::string GetZantSigDiffLevelText(int32_t slot) {
  const auto [difference, table] = CompareWithMean(slot);
  if (IsMissing(difference)) return {};
  return SignificanceLevelText(difference, LookupZantMeanDiffSig(table, slot, 0), LookupZantMeanDiffSig(table, slot, 1),
                               kLevels05And15, GetZantOptionSetting(kZantOptionMeanDiffLevel));
}

std::string GetZantFreqText(int32_t slot) {
  const auto [difference, table] = CompareWithMean(slot);
  if (IsMissing(difference)) return {};
  // The five cut points are read rarest first, matching kMeanDiffCutPercents, and the absolute
  // difference is banded with larger differences the rarer; the tests expect 7 against cut points
  // 9, 8, 7, 6 and 5 to read "5%".
  std::array<double, kZantMeanDiffCutCount> cuts{};
  for (int32_t cut = 0; cut < kZantMeanDiffCutCount; ++cut) cuts[cut] = LookupZantMeanDiffFreqCut(table, slot, cut);
  return BaseRateBandText(std::fabs(difference), cuts, kMeanDiffCutPercents, RareEnd::kHigh);
}

std::string GetZantStrengthWeaknessText(int32_t slot) {
  const auto [difference, table] = CompareWithMean(slot);
  // The critical value comes from the same column as the difference, at the level chosen by option
  // 6.
  const double critical = CriticalValueAtChosenLevel(table, slot);
  if (IsMissing(difference) || IsMissing(critical)) return {};
  // A difference equal to its critical value is neither strength nor weakness; the negated
  // comparison also returns empty for a NaN.
  if (!(std::fabs(difference) > critical)) return {};
  if (difference > 0) return "S";
  if (difference < 0) return "W";
  // Reached only when a zero difference passes a negative critical value.
  return {};
}
