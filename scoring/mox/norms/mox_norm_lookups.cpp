/*
 * Answers bounded lookups into the MOX-III norm store held in GlobalState().moxNorms, and gives
 * MISSING, MISSING_DOUBLE or empty text when the store is absent or an argument leaves its range.
 * Raw-score lookups find a ScaledScoreRow through RowOf, which offsets the raw score by its
 * range's minimum, and then read the scaled cell for an AgeGroup or the reference score.
 * Letter-Number Sequencing and the digit-span total read the ZANT-III tables instead. The square
 * pair tables are read by a triangle rule, and a predicted index can take its ability score from
 * the present ZANT-III composite.
 */
#include "mox/norms/mox_norm_lookups.h"

#include <algorithm>

#include "core/index_checks.h"
#include "mox/norms/mox_norms.h"
#include "state/library_state.h"
#include "zant/norms/zant_norm_lookups.h"
#include "zant/zant_scores.h"
#include "zant/zant_slots.h"

// A MoxAbility is the number of its ZANT-III composite.
static_assert(kZantVIQ == 0 && kZantPIQ == 1 && kZantFSIQ == 2);

namespace {

// Null when no MOX-III store is loaded; the lookups test for this before reading any MOX-III
// table.
const MoxNorms* LoadedMoxNorms() { return GlobalState().moxNorms.get(); }

// The row of a raw score in a raw-to-scaled table, or null when there is none.
const ScaledScoreRow* RowOf(const std::vector<ScaledScoreRow>& table, const MoxRawScoreInfo& range, int32_t rawScore) {
  // Both ends of the range count (auditory score 1 reads raw -25 and raw 25), and a MISSING raw
  // score falls outside every range.
  if (!InRange(rawScore, range.minRaw, range.maxRaw)) return nullptr;
  // Row 0 holds the range's minimum: on a range that starts at -25, raw -25 is row 0 and raw 0 is
  // row 25.
  const std::size_t row = static_cast<std::size_t>(rawScore - range.minRaw);
  // A table shorter than its range, or an empty one that no step filled, answers null instead of
  // being read past its end.
  return row < table.size() ? &table[row] : nullptr;
}

const ScaledScoreRow* PrimaryRow(int32_t subtest, int32_t rawScore) {
  const MoxNorms* norms = LoadedMoxNorms();
  // The subtest is checked before it indexes both primaryNorms and kMoxPrimarySubtests.
  if (norms == nullptr || !IsMoxPrimarySubtestValid(subtest)) return nullptr;
  return RowOf(norms->primaryNorms[subtest], kMoxPrimarySubtests[subtest], rawScore);
}

const ScaledScoreRow* AuditoryRow(int32_t score, int32_t rawScore) {
  const MoxNorms* norms = LoadedMoxNorms();
  if (norms == nullptr || !IsMoxAuditorySlotValid(score)) return nullptr;
  return RowOf(norms->auditoryNorms[score], kMoxAuditoryScores[score], rawScore);
}

const ScaledScoreRow* SupplementalRow(int32_t score, int32_t rawScore) {
  const MoxNorms* norms = LoadedMoxNorms();
  if (norms == nullptr || !IsMoxSupplementalSlotValid(score)) return nullptr;
  return RowOf(norms->supplementalNorms[score], kMoxSupplementalScores[score], rawScore);
}

int32_t ScaledOf(const ScaledScoreRow* row, int32_t ageGroup) {
  // The AgeGroup is checked only once a row is found, so a valid row with an AgeGroup of 13 or -1
  // still answers MISSING.
  return row != nullptr && IsAgeGroupValid(ageGroup) ? row->scaled[ageGroup] : MISSING;
}

int32_t ReferenceOf(const ScaledScoreRow* row) { return row != nullptr ? row->reference : MISSING; }

// The record of an index's sum 1 to its maximum sum, or null.
const SumNormRecord* IndexRecord(int32_t index, int32_t sum) {
  const MoxNorms* norms = LoadedMoxNorms();
  if (norms == nullptr || !IsMoxIndexValid(index) || !InRange(sum, kMoxIndexMinSum, kMoxIndexes[index].maxSum)) {
    return nullptr;
  }
  const std::vector<SumNormRecord>& table = norms->indexNorms[index];
  // Records are indexed by the sum itself, so entry 0 is never read; a table of 20 records serves
  // sums 1 to 19.
  return static_cast<std::size_t>(sum) < table.size() ? &table[sum] : nullptr;
}

// A cell of a square pair table by the triangle rule: level 1 above the
// diagonal, level 0 below it; the same index twice has no cell.
template <class SquareTable>
double TriangleCell(const SquareTable& table, int32_t a, int32_t b, int32_t level) {
  // The table's own size bounds both indexes, so one template serves the primary and combined
  // tables of different sizes.
  const int32_t last = static_cast<int32_t>(table.size()) - 1;
  if (a == b || !InRange(a, 0, last) || !InRange(b, 0, last) || !IsLevelValid(level)) return MISSING_DOUBLE;
  const int32_t lower = std::min(a, b);
  const int32_t higher = std::max(a, b);
  // Swapping the two indexes reaches the same cell: (7, 2) and (2, 7) both read [2][7] at level 1
  // and [7][2] at level 0.
  return level == 1 ? table[lower][higher] : table[higher][lower];
}

}  // namespace

int32_t LookupMoxPrimaryScaledScore(int32_t subtest, int32_t rawScore, int32_t ageGroup) {
  // This is answered from the ZANT-III store before the MOX-III store is checked, so it works when
  // only the ZANT-III norms are loaded and answers MISSING when they are not.
  if (subtest == kMoxPrimaryLetterNumber) return LookupZantScaledScore(kZantSlotLN, rawScore, ageGroup);
  return ScaledOf(PrimaryRow(subtest, rawScore), ageGroup);
}

int32_t LookupMoxPrimaryRefScore(int32_t subtest, int32_t rawScore) {
  if (subtest == kMoxPrimaryLetterNumber) return LookupZantRefScore(kZantSlotLN, rawScore);
  return ReferenceOf(PrimaryRow(subtest, rawScore));
}

int32_t LookupMoxAuditoryScaledScore(int32_t score, int32_t rawScore, int32_t ageGroup) {
  return ScaledOf(AuditoryRow(score, rawScore), ageGroup);
}

int32_t LookupMoxAuditoryRefScore(int32_t score, int32_t rawScore) {
  return ReferenceOf(AuditoryRow(score, rawScore));
}

int32_t LookupMoxSupplementalScaledScore(int32_t score, int32_t rawScore, int32_t ageGroup) {
  // Like Letter-Number Sequencing, the digit-span total bypasses the MOX-III store entirely.
  if (score == kMoxSupplementalDigitSpan) return LookupZantScaledScore(kZantSlotDSP, rawScore, ageGroup);
  return ScaledOf(SupplementalRow(score, rawScore), ageGroup);
}

int32_t LookupMoxSupplementalRefScore(int32_t score, int32_t rawScore) {
  if (score == kMoxSupplementalDigitSpan) return LookupZantRefScore(kZantSlotDSP, rawScore);
  return ReferenceOf(SupplementalRow(score, rawScore));
}

int32_t LookupMoxIndexScore(int32_t index, int32_t sum) {
  const SumNormRecord* record = IndexRecord(index, sum);
  return record != nullptr ? record->score : MISSING;
}

std::string LookupMoxIndexPercentile(int32_t index, int32_t sum) {
  const SumNormRecord* record = IndexRecord(index, sum);
  // Empty text stands for a missing percentile.
  return record != nullptr ? record->percentile : std::string();
}

std::string LookupMoxIndexInterval(int32_t index, int32_t sum, int32_t level) {
  const SumNormRecord* record = IndexRecord(index, sum);
  if (record == nullptr) return {};
  // Any nonzero level picks the 90 % interval; only 0 picks the 95 % one.
  return level != 0 ? record->interval90 : record->interval95;
}

int32_t LookupMoxCompositePercentile(int32_t composite, int32_t value) {
  const MoxNorms* norms = LoadedMoxNorms();
  if (norms == nullptr || !IsMoxAuditoryCompositeValid(composite)) return MISSING;
  const MoxCompositeInfo& range = kMoxAuditoryComposites[composite];
  if (!InRange(value, range.minValue, range.maxValue)) return MISSING;
  const std::vector<int32_t>& table = norms->compositePercentiles[composite];
  // Offset from the composite's minimum: on a range from -19 to 19, -19 is position 0, -4 is 15
  // and 19 is 38.
  const std::size_t position = static_cast<std::size_t>(value - range.minValue);
  // A composite whose vector is empty or short answers MISSING.
  return position < table.size() ? table[position] : MISSING;
}

double LookupMoxIndexPairSig(int32_t pair, int32_t ageGroup, int32_t level) {
  const MoxNorms* norms = LoadedMoxNorms();
  if (norms == nullptr || !IsMoxIndexValid(pair) || !IsAgeGroupValid(ageGroup) || !IsLevelValid(level)) {
    return MISSING_DOUBLE;
  }
  // The pair, the AgeGroup and the level are each checked above, so this read stays inside the
  // table.
  return norms->indexPairSigs[pair][ageGroup][level];
}

double LookupMoxIndexDiffFreq(int32_t pair, int32_t difference) {
  const MoxNorms* norms = LoadedMoxNorms();
  // Negative differences, MISSING among them, answer MISSING_DOUBLE, so callers must pass the
  // absolute difference.
  if (norms == nullptr || !IsMoxIndexValid(pair) || difference < 0) return MISSING_DOUBLE;
  // Differences above kMoxMaxIndexDiff are clamped to its entry: 57 reads the entry of 40.
  return norms->indexPairFreqs[pair][std::min(difference, kMoxMaxIndexDiff)];
}

double LookupMoxPrimaryPairSig(int32_t a, int32_t b, int32_t level) {
  const MoxNorms* norms = LoadedMoxNorms();
  return norms != nullptr ? TriangleCell(norms->primaryPairSigs, a, b, level) : MISSING_DOUBLE;
}

double LookupMoxSubtestPairSig(int32_t a, int32_t b, int32_t level) {
  const MoxNorms* norms = LoadedMoxNorms();
  return norms != nullptr ? TriangleCell(norms->combinedPairSigs, a, b, level) : MISSING_DOUBLE;
}

int32_t LookupMoxPredictedIndex(int32_t ability, int32_t index) {
  // No ZANT-III composite is computed for an ability that does not exist.
  if (!IsMoxAbilityValid(ability) || LoadedMoxNorms() == nullptr) return MISSING;
  // A MISSING composite lies outside 0 to kMoxMaxAbilityScore in the next lookup and answers
  // MISSING; an FSIQ of 150 reads cell 150.
  return LookupMoxPredictedIndexAt(ability, index, GetZantCompositeIQIndexValue(ability));
}

int32_t LookupMoxPredictedIndexAt(int32_t ability, int32_t index, int32_t abilityScore) {
  const MoxNorms* norms = LoadedMoxNorms();
  if (norms == nullptr || !IsMoxAbilityValid(ability) || !IsMoxIndexValid(index) ||
      !InRange(abilityScore, 0, kMoxMaxAbilityScore)) {
    return MISSING;
  }
  // The ability score indexes the table directly, from 0 to kMoxMaxAbilityScore inclusive.
  return norms->predictedIndexes[ability][index][abilityScore];
}

double LookupMoxAbilityMemorySig(int32_t ability, int32_t index, int32_t ageGroup, int32_t level, int32_t method) {
  const MoxNorms* norms = LoadedMoxNorms();
  if (norms == nullptr || !IsMoxAbilityValid(ability) || !IsMoxIndexValid(index) || !IsAgeGroupValid(ageGroup) ||
      !IsLevelValid(level)) {
    return MISSING_DOUBLE;
  }
  // Any nonzero method, negative ones too, selects the predicted-difference table; both tables
  // have one type, so a single index path reads either.
  const auto& sigs = method != 0 ? norms->predictedSigs : norms->simpleSigs;
  return sigs[ability][index][ageGroup][level];
}

int32_t LookupMoxAbilityMemoryCut(int32_t ability, int32_t index, int32_t column, int32_t method) {
  const MoxNorms* norms = LoadedMoxNorms();
  if (norms == nullptr || !IsMoxAbilityValid(ability) || !IsMoxIndexValid(index) ||
      !InRange(column, 0, kMoxAbilityMemoryCutCount - 1)) {
    return MISSING;
  }
  const auto& cuts = method != 0 ? norms->predictedCuts : norms->simpleCuts;
  return cuts[ability][index][column];
}

double LookupMoxPrimarySem(int32_t subtest, int32_t ageGroup) {
  const MoxNorms* norms = LoadedMoxNorms();
  if (norms == nullptr || !IsMoxPrimarySubtestValid(subtest) || !IsAgeGroupValid(ageGroup)) return MISSING_DOUBLE;
  // Both the subtest and the AgeGroup are range-checked before the fixed table is read.
  return norms->primarySems[subtest][ageGroup];
}

double LookupMoxIndexSem(int32_t index, int32_t ageGroup) {
  const MoxNorms* norms = LoadedMoxNorms();
  if (norms == nullptr || !IsMoxIndexValid(index) || !IsAgeGroupValid(ageGroup)) return MISSING_DOUBLE;
  // An index that no file filled answers whatever CreateMoxNorms left there, which the tests show
  // is MISSING_DOUBLE.
  return norms->indexSems[index][ageGroup];
}
