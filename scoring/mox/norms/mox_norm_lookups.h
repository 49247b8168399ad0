#pragma once

#include <cstdint>
#include <string>

// The bounded lookups of the MOX-III norm store, for the MOX-III scores. Every
// lookup answers MISSING (-999), MISSING_DOUBLE (-999.0) or the empty text when
// an argument is out of its range (vocabularies of mox/mox_vocabularies.h,
// AgeGroup 0-12), when a raw score or sum lies outside its table, when the
// table has no such entry, or when no store is loaded; none fails otherwise.

// Scaled score of a primary subtest's raw score at an AgeGroup, and the
// reference-group score. Subtest 4 (Letter-Number Sequencing) reads the
// ZANT-III Letter-Number Sequencing table, which the ZANT-III loader fills.
int32_t LookupMoxPrimaryScaledScore(int32_t subtest, int32_t rawScore, int32_t ageGroup);
int32_t LookupMoxPrimaryRefScore(int32_t subtest, int32_t rawScore);

// The same for the auditory process scores (MoxAuditoryScore 0-5), whose raw
// scores may be negative.
int32_t LookupMoxAuditoryScaledScore(int32_t score, int32_t rawScore, int32_t ageGroup);
int32_t LookupMoxAuditoryRefScore(int32_t score, int32_t rawScore);

// The same for the supplemental scores (MoxSupplementalScore 0-22). Scores 0
// and 21 answer the percentage their table holds in place of a scaled score.
// Score 11 (the digit-span total) reads the ZANT-III Digit Span table.
int32_t LookupMoxSupplementalScaledScore(int32_t score, int32_t rawScore, int32_t ageGroup);
int32_t LookupMoxSupplementalRefScore(int32_t score, int32_t rawScore);

// The record of an index's sum of scaled scores, 1 to the index's maximum sum
// (a sum of 0 has no record to read): its index score, its percentile text,
// and its interval text, level nonzero the 90 % interval, zero the 95 % one.
int32_t LookupMoxIndexScore(int32_t index, int32_t sum);
std::string LookupMoxIndexPercentile(int32_t index, int32_t sum);
std::string LookupMoxIndexInterval(int32_t index, int32_t sum, int32_t level);

// Percentile of an auditory process composite's value, within the composite's
// range (0 to 38; Retrieval -19 to 19).
int32_t LookupMoxCompositePercentile(int32_t composite, int32_t value);

// Critical value of an index pair (MoxIndexPair 0-7) at an AgeGroup; level 1
// = .15, 0 = .05.
double LookupMoxIndexPairSig(int32_t pair, int32_t ageGroup, int32_t level);
// Cumulative percentage of an absolute index difference, 0 or more; above 40
// reads the entry of 40.
double LookupMoxIndexDiffFreq(int32_t pair, int32_t difference);

// Critical value of the difference between two primary subtests a and b
// (different), and between two entries of the combined list
// (MoxCombinedSubtest 0-23): level 1 (.15) reads [lower][higher], level 0 (.05)
// reads [higher][lower].
double LookupMoxPrimaryPairSig(int32_t a, int32_t b, int32_t level);
double LookupMoxSubtestPairSig(int32_t a, int32_t b, int32_t level);

// Predicted index score of an index (MoxIndex 0-7) for an ability (MoxAbility
// 0-2: 0 VIQ, 1 PIQ, 2 FSIQ) at the ability score, the ZANT-III composite
// score of that ability for the present case (GetZantCompositeIQIndexValue,
// which rewrites the ZANT-III result flags as every such computation does);
// MISSING when that score is MISSING.
int32_t LookupMoxPredictedIndex(int32_t ability, int32_t index);
// The same at a given ability score, 0 to 155.
int32_t LookupMoxPredictedIndexAt(int32_t ability, int32_t index, int32_t abilityScore);

// Ability-memory critical value of an ability and index at an AgeGroup; level
// 1 = .05, 0 = .01; method nonzero: predicted difference, zero: simple difference.
double LookupMoxAbilityMemorySig(int32_t ability, int32_t index, int32_t ageGroup, int32_t level, int32_t method);
// Ability-memory base-rate cut point: the difference reached by 1, 2, 3, 4, 5,
// 10, 15, 20 and 25 % of the sample in columns 0 to 8; method as above.
int32_t LookupMoxAbilityMemoryCut(int32_t ability, int32_t index, int32_t column, int32_t method);

// Standard errors of measurement of a primary subtest and of an index at an AgeGroup.
double LookupMoxPrimarySem(int32_t subtest, int32_t ageGroup);
double LookupMoxIndexSem(int32_t index, int32_t ageGroup);
