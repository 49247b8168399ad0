/*
 * Answers bounded lookups into the global ZANT norm store. Each lookup fetches the store pointer
 * and checks every index against its range. It returns MISSING, MISSING_DOUBLE or the empty text
 * when the store is absent or an index is out of range. The variable-length subtest and composite
 * tables go through SubtestRow and CompositeRecord, which also bound the index by the table's real
 * size. The three Digit Symbol band texts share DigitSymbolBandText, which gathers the six cut
 * points and passes them to BaseRateBandText.
 */
#include "zant/norms/zant_norm_lookups.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/base_rate_band.h"
#include "core/index_checks.h"
#include "state/library_state.h"
#include "zant/norms/zant_norms.h"

namespace {

// Null when nothing is loaded; each lookup checks it before indexing.
const ZantNorms* LoadedZantNorms() { return GlobalState().zantNorms.get(); }

// The row of a subtest's raw score, or null when there is none.
const ZantSubtestNormRow* SubtestRow(int32_t slot, int32_t rawScore) {
  const ZantNorms* norms = LoadedZantNorms();
  if (norms == nullptr || !IsZantSlotValid(slot)) return nullptr;
  const std::vector<ZantSubtestNormRow>& table = norms->subtestNorms[slot];
  // Both bounds apply: a raw score within the slot's largest still gives null when the loaded
  // table is shorter, and rows past that largest score are never exposed.
  if (rawScore < 0 || rawScore > GetZantMaxRawScore(slot) || rawScore >= static_cast<int32_t>(table.size())) {
    return nullptr;
  }
  return &table[rawScore];
}

// The record of a composite's sum 1 to its largest sum, or null.
const ZantCompositeNormRecord* CompositeRecord(int32_t composite, int32_t sum) {
  const ZantNorms* norms = LoadedZantNorms();
  if (norms == nullptr || !IsZantCompositeValid(composite)) return nullptr;
  const std::vector<ZantCompositeNormRecord>& table = norms->compositeNorms[composite];
  // Sum 0 may have a record in the table but is refused; a table of 39 records serves at most sums
  // 1 to 38.
  if (sum < 1 || sum > GetZantCompositeMaxSum(composite) || sum >= static_cast<int32_t>(table.size())) {
    return nullptr;
  }
  return &table[sum];
}

// The percentages of the Digit Symbol procedures' cut points, rarest first.
constexpr std::string_view kDigitSymbolCutPercents[kZantDigitSymbolCutCount] = {"1", "2", "5", "10", "25", "50"};

std::string DigitSymbolBandText(int32_t procedure, int32_t slot, int32_t ageGroup, int32_t rawScore) {
  // The raw score is checked against the slot, not against the cut points; a MISSING raw score or
  // an invalid AgeGroup gives the empty text before any cut is read.
  if (!IsAgeGroupValid(ageGroup) || IsMissing(rawScore) || !IsZantRawScoreValid(slot, rawScore)) return {};
  std::array<double, kZantDigitSymbolCutCount> cuts{};
  for (int32_t cut = 0; cut < kZantDigitSymbolCutCount; ++cut) {
    cuts[cut] = LookupZantDigitSymbolCut(procedure, cut, ageGroup);  // MISSING stays MISSING
  }
  // With the cuts {10, 20, 30, 40, 50, 60}, raw 15 gives "1-2%" and raw 45 gives "10-25%", as the
  // lookup tests show.
  return BaseRateBandText(rawScore, cuts, kDigitSymbolCutPercents, RareEnd::kLow);
}

}  // namespace

int32_t LookupZantScaledScore(int32_t slot, int32_t rawScore, int32_t ageGroup) {
  const ZantSubtestNormRow* row = SubtestRow(slot, rawScore);
  // The AgeGroup is checked only after a row is found; any invalid argument gives MISSING.
  return row != nullptr && IsAgeGroupValid(ageGroup) ? row->scaled[ageGroup] : MISSING;
}

int32_t LookupZantRefScore(int32_t slot, int32_t rawScore) {
  const ZantSubtestNormRow* row = SubtestRow(slot, rawScore);
  return row != nullptr ? row->reference : MISSING;
}

int32_t LookupZantCompositeScore(int32_t composite, int32_t sum) {
  const ZantCompositeNormRecord* record = CompositeRecord(composite, sum);
  return record != nullptr ? record->score : MISSING;
}

std::string LookupZantCompositePercentile(int32_t composite, int32_t sum) {
  const ZantCompositeNormRecord* record = CompositeRecord(composite, sum);
  return record != nullptr ? record->percentile : std::string();
}

std::string LookupZantCompositeInterval(int32_t composite, int32_t sum, int32_t level) {
  const ZantCompositeNormRecord* record = CompositeRecord(composite, sum);
  if (record == nullptr || !IsLevelValid(level)) return {};
  // Level 1 gives the 90 % interval and level 0 the 95 %; other levels were refused above.
  return level != 0 ? record->interval90 : record->interval95;
}

double LookupZantSubtestSem(int32_t slot, int32_t ageGroup) {
  const ZantNorms* norms = LoadedZantNorms();
  if (norms == nullptr || !IsZantSlotValid(slot) || !IsAgeGroupValid(ageGroup)) return MISSING_DOUBLE;
  return norms->subtestSems[slot][ageGroup];
}

double LookupZantCompositeSem(int32_t composite, int32_t ageGroup) {
  const ZantNorms* norms = LoadedZantNorms();
  if (norms == nullptr || !IsZantCompositeValid(composite) || !IsAgeGroupValid(ageGroup)) return MISSING_DOUBLE;
  return norms->compositeSems[composite][ageGroup];
}

double LookupZantScatterFreq(int32_t meanTable, int32_t scatter) {
  const ZantNorms* norms = LoadedZantNorms();
  if (norms == nullptr || !IsZantMeanTableValid(meanTable) || !InRange(scatter, 0, kZantMaxScatter)) {
    return MISSING_DOUBLE;
  }
  return norms->scatterFreqs[meanTable][scatter];
}

double LookupZantMeanDiffSig(int32_t meanTable, int32_t slot, int32_t level) {
  const ZantNorms* norms = LoadedZantNorms();
  if (norms == nullptr || !IsZantMeanTableValid(meanTable) || !IsZantSlotValid(slot) || !IsLevelValid(level)) {
    return MISSING_DOUBLE;
  }
  return norms->meanDiffs[meanTable][slot][level];
}

// Cut 0 reads entry 2 and cut 4 reads entry 6, the last of the seven entries that a block fills.
double LookupZantMeanDiffFreqCut(int32_t meanTable, int32_t slot, int32_t cut) {
  const ZantNorms* norms = LoadedZantNorms();
  if (norms == nullptr || !IsZantMeanTableValid(meanTable) || !IsZantSlotValid(slot) ||
      !InRange(cut, 0, kZantMeanDiffCutCount - 1)) {
    return MISSING_DOUBLE;
  }
  // The cut points follow the two critical values.
  return norms->meanDiffs[meanTable][slot][kLevelCount + cut];
}

int32_t LookupZantDigitSymbolCut(int32_t procedure, int32_t cut, int32_t ageGroup) {
  const ZantNorms* norms = LoadedZantNorms();
  if (norms == nullptr || !InRange(procedure, 0, kZantDigitSymbolProcedureCount - 1) ||
      !InRange(cut, 0, kZantDigitSymbolCutCount - 1) || !IsAgeGroupValid(ageGroup)) {
    return MISSING;
  }
  return norms->digitSymbolCuts[procedure][cut][ageGroup];
}

std::string GetZantPairingBandText(int32_t ageGroup, int32_t rawScore) {
  return DigitSymbolBandText(kZantPairing, kZantSlotPairing, ageGroup, rawScore);
}

std::string GetZantFreeRecallBandText(int32_t ageGroup, int32_t rawScore) {
  return DigitSymbolBandText(kZantFreeRecall, kZantSlotFreeRecall, ageGroup, rawScore);
}

std::string GetZantDigitSymbolCopyBandText(int32_t ageGroup, int32_t rawScore) {
  return DigitSymbolBandText(kZantDigitSymbolCopy, kZantSlotDigitSymbolCopy, ageGroup, rawScore);
}

double LookupZantCompositeDiffSig(int32_t pair, int32_t ageGroup, int32_t level) {
  const ZantNorms* norms = LoadedZantNorms();
  if (norms == nullptr || !IsZantCompositeValid(pair) || !IsAgeGroupValid(ageGroup) || !IsLevelValid(level)) {
    return MISSING_DOUBLE;
  }
  return norms->compositeDiffSigs[pair][ageGroup][level];
}

double LookupZantCompositeDiffFreq(int32_t pair, int32_t difference) {
  const ZantNorms* norms = LoadedZantNorms();
  if (norms == nullptr || !IsZantCompositeValid(pair) || difference < 0) return MISSING_DOUBLE;
  // A difference above kZantMaxCompositeDiff reads that entry, so 55 reads entry 40; MISSING is
  // negative and so is refused above.
  return norms->compositeDiffFreqs[pair][std::min(difference, kZantMaxCompositeDiff)];
}

double LookupZantSubtestPairSig(int32_t rowSlot, int32_t columnSlot) {
  const ZantNorms* norms = LoadedZantNorms();
  if (norms == nullptr || !IsZantSlotValid(rowSlot) || !IsZantSlotValid(columnSlot)) return MISSING_DOUBLE;
  return norms->subtestPairSigs[rowSlot][columnSlot];
}

double LookupZantSpanFreq(int32_t ageGroup, int32_t direction, int32_t span) {
  const ZantNorms* norms = LoadedZantNorms();
  if (norms == nullptr || !IsAgeGroupValid(ageGroup) || !InRange(span, 0, kZantMaxSpan)) return MISSING_DOUBLE;
  // The direction is not range-checked: any nonzero value, such as 5, reads the backward column.
  return norms->spanFreqs[ageGroup][span][direction != 0 ? 1 : 0];
}

double LookupZantSpanDiffFreq(int32_t ageGroup, int32_t difference) {
  const ZantNorms* norms = LoadedZantNorms();
  // MISSING is no difference, not one below the table.
  if (norms == nullptr || !IsAgeGroupValid(ageGroup) || IsMissing(difference)) return MISSING_DOUBLE;
  // Clamping and then offsetting maps -6..7 onto indices 0..13: -9 clamps to -6 and reads index 0,
  // and 12 clamps to 7 and reads index 13.
  const int32_t clamped = std::clamp(difference, kZantLowestSpanDiff, kZantHighestSpanDiff);
  return norms->spanDiffFreqs[ageGroup][clamped - kZantLowestSpanDiff];
}
