#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "zant/zant_test_record.h"

// Scaled scores and composite scores of the ZANT-III record, computed from the
// raw scores, the case's AgeGroup and the norm tables at the moment of the call.

// The scaled score of a subtest at the case's AgeGroup; MISSING when the raw
// score or the AgeGroup is MISSING, for a bad slot, or outside the tables.
int32_t GetZantScaledScoreValue(int32_t slot);

// Every slot's scaled score for the present record (MISSING for the slots
// without norms), with the AgeGroup read once: what a composite needs.
struct ZantScaledScores {
  int32_t ageGroup;
  std::array<int32_t, kZantSlotCount> bySlot;
};
ZantScaledScores GetZantScaledScoresValue();

// "%d" of the reference-group scaled score as the table holds it, a MISSING
// cell printing as -999; empty for a bad slot or a MISSING raw score.
std::string GetZantRefGroupText(int32_t slot);

// The sum of scaled scores of a composite after substitution and prorating, or
// MISSING. Computing a VIQ, PIQ or FSIQ sum rewrites the result flags; an index
// sum needs every member and leaves the flags alone. The variant with scores
// saves reading them again when the caller has them.
int32_t GetZantCompositeSumScaledScoresValue(int32_t composite);
int32_t GetZantCompositeSumScaledScoresValue(const ZantScaledScores& scores, int32_t composite);

// The IQ or index score of the composite's sum; MISSING when the sum is
// MISSING or has no score in the table. The ability score of the MOX-III
// ability-memory comparisons.
int32_t GetZantCompositeIQIndexValue(int32_t composite);
int32_t GetZantCompositeIQIndexValue(const ZantScaledScores& scores, int32_t composite);

// The percentile text of the composite's sum as the table keeps it.
std::string GetZantCompositePercentileText(int32_t composite);
// The interval text of the composite's sum at the level of option 4 (nonzero
// 90 %, zero 95 %); empty for any other option value.
std::string GetZantCompositeIntervalText(int32_t composite);

// Standard errors of measurement at the case's AgeGroup; MISSING_DOUBLE when
// not available.
double GetZantSubtestSemAtAge(int32_t slot);
double GetZantCompositeSemAtAge(int32_t composite);
