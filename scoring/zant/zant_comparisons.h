#pragma once

#include <cstdint>
#include <string>

#include "zant/zant_scores.h"

// ZANT-III comparisons: composite differences, and each subtest against the
// mean of a group of subtests. Values are MISSING (MISSING_DOUBLE) and texts
// empty when an index is bad or a value they need is missing.

// The ZantCompositePair of two composites in either order, or MISSING.
int32_t GetZantCompositePairIndex(int32_t a, int32_t b);
// Score of a minus score of b, for any two composites.
int32_t GetZantCompositeDifferenceValue(int32_t a, int32_t b);
// Cumulative percentage of the absolute difference of a pair, "%0.1f%".
std::string GetZantCompositeDiffFrequencyText(int32_t a, int32_t b);
// The pair's critical value at the case's AgeGroup and the level of option 5.
double GetZantCompositeDiffSignificanceValue(int32_t a, int32_t b);
// "ns", ".15" or ".05", the level of option 5 marked "*".
std::string GetZantCompositeDiffSignificanceLevelText(int32_t a, int32_t b);

// The mean-difference column of the subtests that have raw scores: with option
// 3 nonzero for the scale given (0 verbal, 1 performance), with option 3 zero
// for the overall mean whatever the scale. MISSING when the present subtests
// form none of the columns' groups.
int32_t GetZantMeanTableOfScale(int32_t scale);
// The column a slot is compared in: that of its scale counting supplementary subtests.
int32_t GetZantMeanTableOfSlot(int32_t slot);

// Slot s belongs to composite c's group of subtests: its scale counting
// supplementary subtests is c, or its index is c. FSIQ has no such group.
bool IsZantCompositeGroupMember(int32_t composite, int32_t slot);

// The mean of the present scaled scores of the composite's group; MISSING when
// the composite's sum is MISSING, and always for FSIQ.
double GetZantCompositeMeanValue(int32_t composite);
double GetZantCompositeMeanValue(const ZantScaledScores& scores, int32_t composite);
// The mean a slot is compared with: its scale's mean (option 3 nonzero) or the
// mean of all 14 subtests (option 3 zero, needing an FSIQ sum).
double GetZantMeanValue(int32_t slot);
// Scaled score minus that mean.
double GetZantDiffMeanValue(int32_t slot);
// The critical value of that difference at the level of option 6.
double GetZantSigDiffValue(int32_t slot);
// "ns", ".15" or ".05" for that difference, the level of option 6 marked "*".
std::string GetZantSigDiffLevelText(int32_t slot);
// The base-rate band of that difference ("1%" ... ">25%").
std::string GetZantFreqText(int32_t slot);
// "S" or "W" when the difference is strictly beyond its critical value.
std::string GetZantStrengthWeaknessText(int32_t slot);
