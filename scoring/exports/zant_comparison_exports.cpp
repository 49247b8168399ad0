// The ZANT-III comparison exports: composite differences, subtests against a
// mean, scatter, the Digit Symbol optional procedures and the longest spans.
// Thin wrappers over zant/zant_comparisons.h, zant_scatter.h and zant_spans.h.
#include <string>

#include "core/number_format.h"
#include "exports/text_result.h"
#include "kestrin32.h"
#include "zant/norms/zant_norm_lookups.h"
#include "zant/zant_comparisons.h"
#include "zant/zant_names.h"
#include "zant/zant_record.h"
#include "zant/zant_scatter.h"
#include "zant/zant_spans.h"

namespace {

// "%0.2f%%", or the empty text for MISSING_DOUBLE.
std::string Percent2(double value) { return IsMissing(value) ? std::string() : FormatDecimal2(value) + "%"; }

}  // namespace

extern "C" {

// Prints the integer difference between composites a and b, or empty text when the lookup has no
// value. The tests show that swapping a and b flips the sign, and that an index past the
// composites, such as 7, gives empty text.
K32Text GetZantCompositeDifference(int32_t a, int32_t b) {
  return MakeTextResult(FormatIntOrEmpty(GetZantCompositeDifferenceValue(a, b)));
}
K32Text GetZantCompositeDiffFrequency(int32_t a, int32_t b) {
  return MakeTextResult(GetZantCompositeDiffFrequencyText(a, b));
}
K32Text GetZantCompositeDiffSignificance(int32_t a, int32_t b) {
  // Prints the critical value with two decimals. The tests select the .05 or .15 value through
  // option 5, and option 2 gives empty text.
  return MakeTextResult(FormatDecimal2OrEmpty(GetZantCompositeDiffSignificanceValue(a, b)));
}
K32Text GetZantCompositeDiffSignificanceLevel(int32_t a, int32_t b) {
  return MakeTextResult(GetZantCompositeDiffSignificanceLevelText(a, b));
}
K32Text GetZantCompositeDifferenceName(int32_t a, int32_t b) {
  return MakeTextResult(GetZantCompositeDifferenceNameText(a, b));
}

// Returns the number of the mean column, not text. A missing column comes back as whatever value
// the lookup returns, which the tests compare with kMissing.
int32_t GetAverageScoresAndSubtestsTable(int32_t scale) { return GetZantMeanTableOfScale(scale); }
K32Text GetZantCompositeMean(int32_t composite) {
  return MakeTextResult(FormatDecimal2OrEmpty(GetZantCompositeMeanValue(composite)));
}
K32Text GetZantMean(int32_t slot) { return MakeTextResult(FormatDecimal2OrEmpty(GetZantMeanValue(slot))); }
K32Text GetZantDiffMean(int32_t slot) { return MakeTextResult(FormatDecimal2OrEmpty(GetZantDiffMeanValue(slot))); }
K32Text GetZantSigDiff(int32_t slot) { return MakeTextResult(FormatDecimal2OrEmpty(GetZantSigDiffValue(slot))); }
K32Text GetZantSigDiffLevel(int32_t slot) { return MakeTextResult(GetZantSigDiffLevelText(slot)); }
K32Text GetZantFreq(int32_t slot) { return MakeTextResult(GetZantFreqText(slot)); }
K32Text GetZantStrengthWeakness(int32_t slot) { return MakeTextResult(GetZantStrengthWeaknessText(slot)); }

K32Text GetZantScatter(int32_t composite) { return MakeTextResult(FormatIntOrEmpty(GetZantScatterValue(composite))); }
K32Text GetZantScatterFreq(int32_t composite) { return MakeTextResult(GetZantScatterFreqText(composite)); }
K32Text GetZantScatterSig(int32_t composite) { return MakeTextResult(GetZantScatterSigText(composite)); }

// The age group is read from the current case, so the band depends on the case's age as well as on
// rawScore. A case without an age group gets empty text.
K32Text GetZantDigSymPairingCumPercent(int32_t rawScore) {
  return MakeTextResult(GetZantPairingBandText(GetZantAgeGroupValue(), rawScore));
}
K32Text GetZantDigSymFreeRecallCumPercent(int32_t rawScore) {
  return MakeTextResult(GetZantFreeRecallBandText(GetZantAgeGroupValue(), rawScore));
}
K32Text GetZantDigSymCopyCumPercent(int32_t rawScore) {
  return MakeTextResult(GetZantDigitSymbolCopyBandText(GetZantAgeGroupValue(), rawScore));
}

// Index 0 picks the forward span and index 1 the backward span. Percent2 turns a missing frequency
// into empty text instead of a bare "%".
K32Text GetZantLongestDigSpanForwardFrequency(void) { return MakeTextResult(Percent2(GetZantLongestSpanFrequencyValue(0))); }
K32Text GetZantLongestDigSpanBackwardFrequency(void) {
  return MakeTextResult(Percent2(GetZantLongestSpanFrequencyValue(1)));
}
// Prints the real difference, not the one its frequency is looked up by: the tests expect 9 minus
// 0 to print "9" and still share the frequency of a difference of 7.
K32Text GetZantLongestDigSpanDiff(void) { return MakeTextResult(FormatIntOrEmpty(GetZantLongestDigSpanDiffValue())); }
K32Text GetZantLongestDigSpanDiffFrequency(void) {
  return MakeTextResult(Percent2(GetZantLongestDigSpanDiffFrequencyValue()));
}

}  // extern "C"
