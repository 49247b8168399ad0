#pragma once

#include <cstdint>
#include <string>

// MOX-III scaled and reference-group scores, index sums and scores, and the
// auditory process composites, computed from the detail scores, the AgeGroup
// of the MOX-III date of test and the norm tables at the moment of the call.
// Values are MISSING (MISSING_DOUBLE) and texts empty when an index is bad or
// a value they need is missing.

// Scaled scores at the AgeGroup, and reference-group scores, which need no age.
// For supplemental scores 0 and 21 these are the percentages the tables hold.
int32_t GetMoxPrimaryScaledScoreValue(int32_t subtest);
int32_t GetMoxPrimaryRefGroupValue(int32_t subtest);
int32_t GetMoxAuditoryScaledScoreValue(int32_t score);
int32_t GetMoxAuditoryRefGroupValue(int32_t score);
int32_t GetMoxSupplementalScaledScoreValue(int32_t score);
int32_t GetMoxSupplementalRefGroupValue(int32_t score);
// The same at an AgeGroup the caller has read, for callers that need several.
int32_t GetMoxPrimaryScaledScoreAt(int32_t subtest, int32_t ageGroup);
int32_t GetMoxSupplementalScaledScoreAt(int32_t score, int32_t ageGroup);

// The supplemental texts: "%d", but always "NA" for scores 0 and 21, which
// have percentages in place of scaled scores.
std::string GetMoxSupplementalScaledScoreText(int32_t score);
std::string GetMoxSupplementalRefGroupText(int32_t score);
// The percentile rank of the scaled (or reference-group) score; for scores 0
// and 21 the stored percentage itself.
std::string GetMoxSupplementalScaledScorePRText(int32_t score);
std::string GetMoxSupplementalRefGroupPRText(int32_t score);

// The sum of the index's primary scaled scores; MISSING when any is MISSING.
int32_t GetMoxPrimaryIndexSumValue(int32_t index);
// The index score of that sum.
int32_t GetMoxPrimaryIndexValue(int32_t index);
// The percentile text of the sum's record as the table keeps it.
std::string GetMoxPrimaryIndexPercentileText(int32_t index);
// The interval text of the sum's record at the level of option 1 (1 the 90 %
// interval, 0 the 95 % one); empty for any other option value.
std::string GetMoxPrimaryIndexIntervalText(int32_t index);
// The qualitative class of the index score.
std::string GetMoxPrimaryIndexClassificationText(int32_t index);

// Single Trial Learning, Learning Slope and Retention: sums of two auditory
// scaled scores; Retrieval: s10 - (s6 + s8) / 2 of the primary scaled scores,
// halves away from zero.
int32_t GetMoxAuditoryCompositeSumValue(int32_t composite);
int32_t GetMoxAuditoryCompositePercentileValue(int32_t composite);

// Standard errors of measurement at the AgeGroup; MISSING_DOUBLE when not available.
double GetMoxPrimarySubtestSemAtAge(int32_t subtest);
double GetMoxPrimaryIndexSemAtAge(int32_t index);
