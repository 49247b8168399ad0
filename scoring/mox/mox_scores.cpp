/*
 * Computes MOX-III scaled, reference-group, index, composite and SEM values at each call from the
 * raw scores, which are themselves derived from the stored detail scores. Lookups go through the
 * norm tables by AgeGroup, and nothing is cached. Functions that need several scaled scores read
 * the AgeGroup once and pass it to the At variants. A MISSING raw score, AgeGroup or member score
 * makes the result MISSING or the text empty.
 */
#include "mox/mox_scores.h"

#include "core/classification.h"
#include "core/index_checks.h"
#include "core/number_format.h"
#include "core/percentile_text.h"
#include "core/saturating_int.h"
#include "mox/mox_raw_scores.h"
#include "mox/mox_record.h"
#include "mox/mox_vocabularies.h"
#include "mox/norms/mox_norm_lookups.h"

namespace {

// The auditory scores summed by Single Trial Learning, Learning Slope and Retention.
constexpr int32_t kAuditoryCompositeMembers[3][2] = {{0, 2}, {1, 3}, {4, 5}};
// The primary subtests of Retrieval: recognition minus the mean of the two delayed recalls.
constexpr int32_t kRetrievalRecognition = 10;
// MoxPrimarySubtest indexes: 6 and 8 are the Logical Memory II and Verbal Paired Assoc II recalls,
// and 10 is Auditory Recognition Delayed.
constexpr int32_t kRetrievalRecalls[2] = {6, 8};

// There is no index check here, because a bad score already yields a MISSING raw score from
// GetMoxAuditoryRawScoreValue.
int32_t AuditoryScaledAt(int32_t score, int32_t ageGroup) {
  const int32_t raw = GetMoxAuditoryRawScoreValue(score);
  if (IsMissing(raw) || IsMissing(ageGroup)) return MISSING;
  return LookupMoxAuditoryScaledScore(score, raw, ageGroup);
}

// Adds two scaled scores; MISSING when either is.
int32_t SumOfTwo(int32_t a, int32_t b) {
  // The sum is widened to int64_t before adding, so it cannot overflow before it is clamped.
  return IsMissing(a) || IsMissing(b) ? MISSING : SaturateToInt32(int64_t{a} + b);
}

// s10 - (s6 + s8) / 2 to the nearest whole number, halves away from zero.
int32_t RetrievalAt(int32_t ageGroup) {
  const int32_t recognition = GetMoxPrimaryScaledScoreAt(kRetrievalRecognition, ageGroup);
  const int32_t firstRecall = GetMoxPrimaryScaledScoreAt(kRetrievalRecalls[0], ageGroup);
  const int32_t secondRecall = GetMoxPrimaryScaledScoreAt(kRetrievalRecalls[1], ageGroup);
  if (IsMissing(recognition) || IsMissing(firstRecall) || IsMissing(secondRecall)) return MISSING;
  // Adding or subtracting 0.5 and then truncating toward zero moves halves away from zero. For
  // example, s10 = 9, s6 = 10 and s8 = 7 give 9 - 8.5 = 0.5, which becomes 1. With s10 = 8 the
  // result is -0.5, which becomes -1.
  const double v = recognition - 0.5 * (static_cast<double>(firstRecall) + secondRecall);
  return SaturateToInt32(static_cast<int64_t>(v > 0 ? v + 0.5 : v - 0.5));
}

}  // namespace

int32_t GetMoxPrimaryScaledScoreAt(int32_t subtest, int32_t ageGroup) {
  const int32_t raw = GetMoxPrimaryRawScoreValue(subtest);
  // A MISSING AgeGroup stops the work here, before the norm table is read.
  if (IsMissing(raw) || IsMissing(ageGroup)) return MISSING;
  return LookupMoxPrimaryScaledScore(subtest, raw, ageGroup);
}

int32_t GetMoxPrimaryScaledScoreValue(int32_t subtest) {
  if (!IsMoxPrimarySubtestValid(subtest)) return MISSING;
  return GetMoxPrimaryScaledScoreAt(subtest, GetMoxAgeGroupValue());
}

int32_t GetMoxPrimaryRefGroupValue(int32_t subtest) {
  const int32_t raw = GetMoxPrimaryRawScoreValue(subtest);
  return IsMissing(raw) ? MISSING : LookupMoxPrimaryRefScore(subtest, raw);
}

int32_t GetMoxAuditoryScaledScoreValue(int32_t score) {
  if (!IsMoxAuditorySlotValid(score)) return MISSING;
  return AuditoryScaledAt(score, GetMoxAgeGroupValue());
}

int32_t GetMoxAuditoryRefGroupValue(int32_t score) {
  const int32_t raw = GetMoxAuditoryRawScoreValue(score);
  return IsMissing(raw) ? MISSING : LookupMoxAuditoryRefScore(score, raw);
}

int32_t GetMoxSupplementalScaledScoreAt(int32_t score, int32_t ageGroup) {
  const int32_t raw = GetMoxSupplementalRawScoreValue(score);
  if (IsMissing(raw) || IsMissing(ageGroup)) return MISSING;
  return LookupMoxSupplementalScaledScore(score, raw, ageGroup);
}

int32_t GetMoxSupplementalScaledScoreValue(int32_t score) {
  if (!IsMoxSupplementalSlotValid(score)) return MISSING;
  return GetMoxSupplementalScaledScoreAt(score, GetMoxAgeGroupValue());
}

int32_t GetMoxSupplementalRefGroupValue(int32_t score) {
  const int32_t raw = GetMoxSupplementalRawScoreValue(score);
  return IsMissing(raw) ? MISSING : LookupMoxSupplementalRefScore(score, raw);
}

std::string GetMoxSupplementalScaledScoreText(int32_t score) {
  if (!IsMoxSupplementalSlotValid(score)) return {};
  // Scores 0 and 21 show NA even when their raw score is present, because their tables hold
  // percentages; a bad index gives empty text, not NA.
  return IsMoxPercentageScore(score) ? "NA" : FormatIntOrEmpty(GetMoxSupplementalScaledScoreValue(score));
}

std::string GetMoxSupplementalRefGroupText(int32_t score) {
  if (!IsMoxSupplementalSlotValid(score)) return {};
  return IsMoxPercentageScore(score) ? "NA" : FormatIntOrEmpty(GetMoxSupplementalRefGroupValue(score));
}

std::string GetMoxSupplementalScaledScorePRText(int32_t score) {
  const int32_t value = GetMoxSupplementalScaledScoreValue(score);
  // For the two percentage scores the value is already a percentage, so it is printed as it stands
  // rather than converted to a percentile rank.
  return IsMoxPercentageScore(score) ? FormatIntOrEmpty(value) : GetScaledScorePercentileText(value);
}

std::string GetMoxSupplementalRefGroupPRText(int32_t score) {
  const int32_t value = GetMoxSupplementalRefGroupValue(score);
  return IsMoxPercentageScore(score) ? FormatIntOrEmpty(value) : GetScaledScorePercentileText(value);
}

int32_t GetMoxPrimaryIndexSumValue(int32_t index) {
  if (!IsMoxIndexValid(index)) return MISSING;
  const int32_t ageGroup = GetMoxAgeGroupValue();
  if (IsMissing(ageGroup)) return MISSING;
  int64_t sum = 0;
  for (int32_t subtest = 0; subtest < kMoxPrimaryCount; ++subtest) {
    // Bit s of members selects subtest s. For example, Immediate Memory (index 2) sets bits 0 to 3
    // and sums subtests 0, 1, 2 and 3; one MISSING member makes the whole sum MISSING.
    if ((kMoxIndexes[index].members & (1u << subtest)) == 0) continue;
    const int32_t scaled = GetMoxPrimaryScaledScoreAt(subtest, ageGroup);
    if (IsMissing(scaled)) return MISSING;
    sum += scaled;
  }
  return SaturateToInt32(sum);
}

int32_t GetMoxPrimaryIndexValue(int32_t index) {
  const int32_t sum = GetMoxPrimaryIndexSumValue(index);
  return IsMissing(sum) ? MISSING : LookupMoxIndexScore(index, sum);
}

std::string GetMoxPrimaryIndexPercentileText(int32_t index) {
  const int32_t sum = GetMoxPrimaryIndexSumValue(index);
  return IsMissing(sum) ? std::string() : LookupMoxIndexPercentile(index, sum);
}

std::string GetMoxPrimaryIndexIntervalText(int32_t index) {
  const int32_t level = GetMoxOptionSetting(kMoxOptionIntervalLevel);
  // If IsLevelValid rejects option 1's value, the text is empty and no sum is computed.
  if (!IsLevelValid(level)) return {};
  const int32_t sum = GetMoxPrimaryIndexSumValue(index);
  return IsMissing(sum) ? std::string() : LookupMoxIndexInterval(index, sum, level);
}

std::string GetMoxPrimaryIndexClassificationText(int32_t index) {
  return ClassifyCompositeScore(GetMoxPrimaryIndexValue(index));
}

int32_t GetMoxAuditoryCompositeSumValue(int32_t composite) {
  if (!IsMoxAuditoryCompositeValid(composite)) return MISSING;
  const int32_t ageGroup = GetMoxAgeGroupValue();
  // Retrieval is a difference of primary scaled scores, so it does not use
  // kAuditoryCompositeMembers, whose three rows cover only composites 0 to 2.
  if (composite == kMoxRetrievalComposite) return RetrievalAt(ageGroup);
  const int32_t(&members)[2] = kAuditoryCompositeMembers[composite];
  return SumOfTwo(AuditoryScaledAt(members[0], ageGroup), AuditoryScaledAt(members[1], ageGroup));
}

int32_t GetMoxAuditoryCompositePercentileValue(int32_t composite) {
  const int32_t value = GetMoxAuditoryCompositeSumValue(composite);
  return IsMissing(value) ? MISSING : LookupMoxCompositePercentile(composite, value);
}

double GetMoxPrimarySubtestSemAtAge(int32_t subtest) {
  return LookupMoxPrimarySem(subtest, GetMoxAgeGroupValue());
}

// These pass the AgeGroup and index straight to the lookup, with no MISSING or range check of
// their own.
double GetMoxPrimaryIndexSemAtAge(int32_t index) { return LookupMoxIndexSem(index, GetMoxAgeGroupValue()); }
