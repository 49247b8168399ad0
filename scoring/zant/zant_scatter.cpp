/*
 * Measures scatter, the spread between the highest and lowest present scaled score in a
 * composite's group, or over all subtests for FSIQ, and judges it by base rate and by
 * significance. The frequency uses the mean-difference column chosen for the composite. The
 * significance tests each pair of a highest-scoring and a lowest-scoring member in the
 * subtest-pair table and keeps the most significant level any pair reaches.
 */
#include "zant/zant_scatter.h"

#include <algorithm>
#include <limits>

#include "core/index_checks.h"
#include "core/number_format.h"
#include "zant/norms/zant_norm_lookups.h"
#include "zant/zant_comparisons.h"
#include "zant/zant_slots.h"

namespace {

bool IsScatterMember(int32_t composite, int32_t slot) {
  // FSIQ takes every subtest; other composites take their group.
  return composite == kZantFSIQ || IsZantCompositeGroupMember(composite, slot);
}

// The scatter from scores already read; MISSING as GetZantScatterValue.
int32_t ScatterOf(const ZantScaledScores& scores, int32_t composite, ZantHighLow& highLow) {
  if (!IsZantCompositeValid(composite)) return MISSING;
  // The composite's sum must be present, so a composite without one has no scatter even when
  // members have scores.
  if (IsMissing(GetZantCompositeSumScaledScoresValue(scores, composite))) return MISSING;
  // The high and low are handed back so the significance text can find the slots holding them.
  highLow = GetZantCompositeHighLow(scores, composite);
  constexpr int64_t kLimit = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{highLow.high} - highLow.low, -kLimit, kLimit));
}

constexpr const char* kScatterSigTexts[] = {"ns", "p<.15", "p<.05"};

}  // namespace

ZantHighLow GetZantCompositeHighLow(const ZantScaledScores& scores, int32_t composite) {
  // The seeds are the opposite ends of 1 to 19, so any member score in that range replaces both on
  // its first comparison.
  ZantHighLow highLow{1, 19};
  for (int32_t slot : kZantSubtestSlots) {
    const int32_t scaled = scores.bySlot[slot];
    if (!IsScatterMember(composite, slot) || IsMissing(scaled)) continue;
    highLow.high = std::max(highLow.high, scaled);
    highLow.low = std::min(highLow.low, scaled);
  }
  return highLow;
}

int32_t GetZantScatterValue(int32_t composite) {
  ZantHighLow highLow{};
  return ScatterOf(GetZantScaledScoresValue(), composite, highLow);
}

std::string GetZantScatterFreqText(int32_t composite) {
  const int32_t scatter = GetZantScatterValue(composite);
  if (IsMissing(scatter)) return {};
  // The composite is handed over as the scale: with option 3 nonzero only VIQ
  // and PIQ have a column.
  const double percent = LookupZantScatterFreq(GetZantMeanTableOfScale(composite), scatter);
  return IsMissing(percent) ? std::string() : FormatDecimal1(percent) + "%";
}

int32_t GetZantScatterPairSignificance(int32_t a, int32_t b, int32_t scatter) {
  // A slot paired with itself is never significant.
  if (a == b) return 0;
  const int32_t lower = std::min(a, b);
  const int32_t higher = std::max(a, b);
  // The pair table holds the .15 critical value at (lower, higher) and the .05 value at (higher,
  // lower), so one table serves both levels.
  const double critical15 = LookupZantSubtestPairSig(lower, higher);
  if (IsMissing(critical15)) return MISSING;
  // A scatter equal to a critical value reaches its level; critical values 4 and 6 with a scatter
  // of 5 give 1, read as "p<.15".
  if (critical15 > scatter) return 0;
  const double critical05 = LookupZantSubtestPairSig(higher, lower);
  if (IsMissing(critical05)) return MISSING;
  // The result indexes kScatterSigTexts: 0 "ns", 1 "p<.15", 2 "p<.05".
  return critical05 > scatter ? 1 : 2;
}

std::string GetZantScatterSigText(int32_t composite) {
  const ZantScaledScores scores = GetZantScaledScoresValue();
  ZantHighLow highLow{};
  const int32_t scatter = ScatterOf(scores, composite, highLow);
  if (IsMissing(scatter)) return {};
  int32_t best = MISSING;
  // Ties are all tried, every member at the high against every member at the low, and the most
  // significant result wins.
  for (int32_t a : kZantSubtestSlots) {
    if (!IsScatterMember(composite, a) || scores.bySlot[a] != highLow.high) continue;
    for (int32_t b : kZantSubtestSlots) {
      if (!IsScatterMember(composite, b) || scores.bySlot[b] != highLow.low) continue;
      const int32_t significance = GetZantScatterPairSignificance(a, b, scatter);
      // A pair the table cannot decide is left out rather than counted as significant.
      if (!IsMissing(significance)) best = IsMissing(best) ? significance : std::max(best, significance);
    }
  }
  // Empty when no pair could be decided.
  return IsMissing(best) ? std::string() : kScatterSigTexts[best];
}
