// The MOX-III comparison exports: index pairs, pairs of subtests, the
// ability-memory discrepancies of both methods. Thin wrappers over
// mox/mox_comparisons.h and mox/mox_ability_memory.h.
#include "core/number_format.h"
#include "exports/text_result.h"
#include "kestrin32.h"
#include "mox/mox_ability_memory.h"
#include "mox/mox_comparisons.h"
#include "mox/mox_names.h"

namespace {

// Shorthands for the two ability-memory methods. The predicted block and the simple-difference
// block below differ only in which of these they pass.
constexpr MoxAbilityMemoryMethod kPredicted = MoxAbilityMemoryMethod::kPredicted;
constexpr MoxAbilityMemoryMethod kSimple = MoxAbilityMemoryMethod::kSimple;

}  // namespace

extern "C" {

// Each text export takes a value from the comparison layer, formats it and wraps it with
// MakeTextResult. Indices a and b are passed in the caller's order, and the tests expect the
// difference to change sign when they are swapped.
K32Text GetMoxPrimaryIndexDiff(int32_t a, int32_t b) {
  return MakeTextResult(FormatIntOrEmpty(GetMoxPrimaryIndexDiffValue(a, b)));
}
K32Text GetMoxPrimaryIndexSig(int32_t a, int32_t b) {
  return MakeTextResult(FormatDecimal2OrEmpty(GetMoxPrimaryIndexSigValue(a, b)));
}
K32Text GetMoxPrimaryIndexSigLevel(int32_t a, int32_t b) {
  return MakeTextResult(GetMoxPrimaryIndexSigLevelText(a, b));
}
K32Text GetMoxPrimaryIndexFreq(int32_t a, int32_t b) { return MakeTextResult(GetMoxPrimaryIndexFreqText(a, b)); }

// The bool is turned into 1 or 0, so the C caller gets a plain int16_t flag.
int16_t IsMoxPrimaryDiffSignificant(int32_t a, int32_t b) { return IsMoxPrimaryDiffSignificantValue(a, b) ? 1 : 0; }
int16_t IsMoxPrimaryAndSupplementalDiffSignificant(int32_t a, int32_t b) {
  return IsMoxCombinedDiffSignificantValue(a, b) ? 1 : 0;
}
K32Text GetMoxPrimaryAndSupplementalName(int32_t entry) {
  return MakeTextResult(GetMoxCombinedSubtestNameText(entry));
}

// Only the predicted score has its own getter. The difference, critical value, level and frequency
// go through shared ability-memory functions keyed by method.
K32Text GetMoxPrimaryIndexPredMemPred(int32_t index) {
  return MakeTextResult(FormatIntOrEmpty(GetMoxPrimaryIndexPredMemPredValue(index)));
}
K32Text GetMoxPrimaryIndexPredMemDiff(int32_t index) {
  return MakeTextResult(FormatIntOrEmpty(GetMoxAbilityMemoryDiffValue(kPredicted, index)));
}
K32Text GetMoxPrimaryIndexPredMemSig(int32_t index) {
  return MakeTextResult(FormatDecimal2OrEmpty(GetMoxAbilityMemorySigValue(kPredicted, index)));
}
K32Text GetMoxPrimaryIndexPredMemSigLevel(int32_t index) {
  return MakeTextResult(GetMoxAbilityMemorySigLevelText(kPredicted, index));
}
K32Text GetMoxPrimaryIndexPredMemFreq(int32_t index) {
  return MakeTextResult(GetMoxAbilityMemoryFreqText(kPredicted, index));
}

// These are the same four texts as the predicted block, computed with kSimple instead.
K32Text GetMoxPrimaryIndexSimpDiffDiff(int32_t index) {
  return MakeTextResult(FormatIntOrEmpty(GetMoxAbilityMemoryDiffValue(kSimple, index)));
}
K32Text GetMoxPrimaryIndexSimpDiffSig(int32_t index) {
  return MakeTextResult(FormatDecimal2OrEmpty(GetMoxAbilityMemorySigValue(kSimple, index)));
}
K32Text GetMoxPrimaryIndexSimpDiffSigLevel(int32_t index) {
  return MakeTextResult(GetMoxAbilityMemorySigLevelText(kSimple, index));
}
K32Text GetMoxPrimaryIndexSimpDiffFreq(int32_t index) {
  return MakeTextResult(GetMoxAbilityMemoryFreqText(kSimple, index));
}

}  // extern "C"
