// The ZANT-III score exports: scaled and reference-group scores, composite sums
// and scores, intervals, percentiles, classifications, SEMs and composite
// names. Thin wrappers over zant/zant_scores.h.
#include "core/classification.h"
#include "core/number_format.h"
#include "core/percentile_text.h"
#include "exports/text_result.h"
#include "kestrin32.h"
#include "zant/zant_names.h"
#include "zant/zant_scores.h"

extern "C" {

// Scaled score and percentile both call GetZantScaledScoreValue afresh, so a raw-score change
// shows in both at the next call; FormatIntOrEmpty turns MISSING into the empty text.
K32Text GetZantScaledScore(int32_t slot) { return MakeTextResult(FormatIntOrEmpty(GetZantScaledScoreValue(slot))); }
// The percentile text is derived from the scaled score, not from the slot: scaled 10 reads "50"
// and 18 reads ">99", as the tests check.
K32Text GetZantPR(int32_t slot) { return MakeTextResult(GetScaledScorePercentileText(GetZantScaledScoreValue(slot))); }
K32Text GetZantRefGroup(int32_t slot) { return MakeTextResult(GetZantRefGroupText(slot)); }

K32Text GetZantCompositeIQIndex(int32_t composite) {
  return MakeTextResult(FormatIntOrEmpty(GetZantCompositeIQIndexValue(composite)));
}
K32Text GetZantCompositeConfInterval(int32_t composite) {
  return MakeTextResult(GetZantCompositeIntervalText(composite));
}
K32Text GetZantCompositePR(int32_t composite) { return MakeTextResult(GetZantCompositePercentileText(composite)); }
// Classification recomputes the score from the composite sum; computing a VIQ, PIQ or FSIQ sum
// rewrites the result flags, so this call can change them.
K32Text GetZantCompositeClassification(int32_t composite) {
  return MakeTextResult(ClassifyCompositeScore(GetZantCompositeIQIndexValue(composite)));
}
K32Text GetZantCompositeSumScaledScores(int32_t composite) {
  return MakeTextResult(FormatIntOrEmpty(GetZantCompositeSumScaledScoresValue(composite)));
}

// The Value form returns the double itself, -999.0 when absent; the text form passes the same call
// through FormatDecimal2OrEmpty, giving "%0.2f" or the empty text.
double GetZantSubtestSemValue(int32_t slot) { return GetZantSubtestSemAtAge(slot); }
K32Text GetZantSubtestSem(int32_t slot) { return MakeTextResult(FormatDecimal2OrEmpty(GetZantSubtestSemAtAge(slot))); }
double GetZantCompositeSemValue(int32_t composite) { return GetZantCompositeSemAtAge(composite); }
K32Text GetZantCompositeSem(int32_t composite) {
  return MakeTextResult(FormatDecimal2OrEmpty(GetZantCompositeSemAtAge(composite)));
}

K32Text GetZantCompositeAbrev(int32_t composite) { return MakeTextResult(GetZantCompositeAbbreviationText(composite)); }
K32Text GetZantCompositeName(int32_t composite) { return MakeTextResult(GetZantCompositeNameText(composite)); }

}  // extern "C"
