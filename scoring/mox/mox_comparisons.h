#pragma once

#include <cstdint>
#include <string>

// MOX-III comparisons between scores: index pairs, and pairs of subtests.
// Values are MISSING (MISSING_DOUBLE) and texts empty when an index is bad or
// a value they need is missing.

// The MoxIndexPair of two indexes in either order, or MISSING.
int32_t GetMoxIndexPairIndex(int32_t a, int32_t b);
// Index score of a minus index score of b, for any two indexes.
int32_t GetMoxPrimaryIndexDiffValue(int32_t a, int32_t b);
// The pair's critical value at the AgeGroup and the level of option 2 (1 .15, 0 .05).
double GetMoxPrimaryIndexSigValue(int32_t a, int32_t b);
// "ns", ".15" or ".05" for the pair's difference, the level of option 2 marked "*".
std::string GetMoxPrimaryIndexSigLevelText(int32_t a, int32_t b);
// Cumulative percentage of the pair's absolute difference, "%0.1f%".
std::string GetMoxPrimaryIndexFreqText(int32_t a, int32_t b);

// True when the scaled scores of two different primary subtests differ by at
// least their critical value at the level of option 2.
bool IsMoxPrimaryDiffSignificantValue(int32_t a, int32_t b);
// The same for two entries of the combined list of primary subtests and supplemental scores.
bool IsMoxCombinedDiffSignificantValue(int32_t a, int32_t b);

// The primary subtest, or the supplemental score, of a combined-list entry; MISSING when it is the other kind.
int32_t GetMoxCombinedPrimarySubtest(int32_t entry);
int32_t GetMoxCombinedSupplementalSubtest(int32_t entry);
