// The MOX-III score exports: scaled and reference-group scores, index sums and
// scores with percentile, interval and class, the auditory process composites,
// standard errors and names. Thin wrappers over mox/mox_scores.h and mox/mox_names.h.
#include "core/number_format.h"
#include "exports/text_result.h"
#include "kestrin32.h"
#include "mox/mox_names.h"
#include "mox/mox_scores.h"

extern "C" {

// Primary and auditory values are printed as integers, or as empty text when missing. The tests
// show that scaled scores need a valid MOX date of test, while reference-group scores do not.
K32Text GetMoxPrimaryScaledScore(int32_t subtest) {
  return MakeTextResult(FormatIntOrEmpty(GetMoxPrimaryScaledScoreValue(subtest)));
}
K32Text GetMoxPrimaryRefGroup(int32_t subtest) {
  return MakeTextResult(FormatIntOrEmpty(GetMoxPrimaryRefGroupValue(subtest)));
}
K32Text GetMoxAuditoryScaledScore(int32_t score) {
  return MakeTextResult(FormatIntOrEmpty(GetMoxAuditoryScaledScoreValue(score)));
}
K32Text GetMoxAuditoryRefGroup(int32_t score) {
  return MakeTextResult(FormatIntOrEmpty(GetMoxAuditoryRefGroupValue(score)));
}
// Supplemental scores come back as finished text, because scores on percentage tables read "NA" in
// place of a scaled or reference score.
K32Text GetMoxSupplementalScaledScore(int32_t score) {
  return MakeTextResult(GetMoxSupplementalScaledScoreText(score));
}
K32Text GetMoxSupplementalRefGroup(int32_t score) { return MakeTextResult(GetMoxSupplementalRefGroupText(score)); }
// Percentile ranks as text, which can read ">99" or " <1".
K32Text GetMoxSupplementalScaledScorePR(int32_t score) {
  return MakeTextResult(GetMoxSupplementalScaledScorePRText(score));
}
K32Text GetMoxSupplementalRefGroupPR(int32_t score) {
  return MakeTextResult(GetMoxSupplementalRefGroupPRText(score));
}

// Adds the scaled scores of the index's members without prorating. A single missing member empties
// the sum and everything derived from it.
K32Text GetMoxPrimaryIndexSum(int32_t index) {
  return MakeTextResult(FormatIntOrEmpty(GetMoxPrimaryIndexSumValue(index)));
}
K32Text GetMoxPrimaryIndex(int32_t index) { return MakeTextResult(FormatIntOrEmpty(GetMoxPrimaryIndexValue(index))); }
K32Text GetMoxPrimaryIndexPercentile(int32_t index) {
  return MakeTextResult(GetMoxPrimaryIndexPercentileText(index));
}
// Option 1 chooses the level: 0 gives the 95 % interval and 1 the 90 % one. Any other value gives
// empty text.
K32Text GetMoxPrimaryIndexConfInterval(int32_t index) {
  return MakeTextResult(GetMoxPrimaryIndexIntervalText(index));
}
K32Text GetMoxPrimaryIndexClassification(int32_t index) {
  return MakeTextResult(GetMoxPrimaryIndexClassificationText(index));
}

// Empty when a scaled score the composite needs is missing or there is no age group.
K32Text GetMoxAuditoryCompositeSum(int32_t composite) {
  return MakeTextResult(FormatIntOrEmpty(GetMoxAuditoryCompositeSumValue(composite)));
}
// Empty whenever the matching composite sum is empty.
K32Text GetMoxAuditoryCompositePercentile(int32_t composite) {
  return MakeTextResult(FormatIntOrEmpty(GetMoxAuditoryCompositePercentileValue(composite)));
}

// The number form returns -999 for an index out of range or when there is no age group. The text
// forms below show that case as empty and otherwise print two decimals.
double GetMoxPrimarySubtestSemValue(int32_t subtest) { return GetMoxPrimarySubtestSemAtAge(subtest); }
double GetMoxPrimaryIndexSemValue(int32_t index) { return GetMoxPrimaryIndexSemAtAge(index); }
K32Text GetMoxPrimarySubtestSem(int32_t subtest) {
  return MakeTextResult(FormatDecimal2OrEmpty(GetMoxPrimarySubtestSemAtAge(subtest)));
}
K32Text GetMoxPrimaryIndexSem(int32_t index) {
  return MakeTextResult(FormatDecimal2OrEmpty(GetMoxPrimaryIndexSemAtAge(index)));
}

// Empty text for an index past the end of each name list.
K32Text GetMoxPrimaryIndexName(int32_t index) { return MakeTextResult(GetMoxIndexNameText(index)); }
K32Text GetMoxAuditoryCompositeName(int32_t composite) {
  return MakeTextResult(GetMoxAuditoryCompositeNameText(composite));
}

}  // extern "C"
