#pragma once

#include <cstdint>
#include <string>

// The bounded lookups of the ZANT-III norm store. Every lookup answers MISSING
// (-999), MISSING_DOUBLE (-999.0) or the empty text when an argument is out of
// its range, when the table has no such entry, or when no store is loaded; none
// fails in any other way. Slots, composites, AgeGroups and levels are checked
// with the index checks of core/index_checks.h.

// Scaled score of a subtest's raw score (0 to the slot's largest) at an AgeGroup.
int32_t LookupZantScaledScore(int32_t slot, int32_t rawScore, int32_t ageGroup);
// Reference-group scaled score of a subtest's raw score.
int32_t LookupZantRefScore(int32_t slot, int32_t rawScore);

// IQ or index score of a sum of scaled scores, 1 to the composite's largest sum.
int32_t LookupZantCompositeScore(int32_t composite, int32_t sum);
// Percentile text of a sum, as the table keeps it ("<1", ">99" or the rank).
std::string LookupZantCompositePercentile(int32_t composite, int32_t sum);
// Interval text of a sum: level 1 the 90 % interval, level 0 the 95 % interval;
// any other level the empty text.
std::string LookupZantCompositeInterval(int32_t composite, int32_t sum, int32_t level);

// Standard errors of measurement at an AgeGroup.
double LookupZantSubtestSem(int32_t slot, int32_t ageGroup);
double LookupZantCompositeSem(int32_t composite, int32_t ageGroup);

// Cumulative percentage of a scatter 0 to 18 in a mean table 0 to 8.
double LookupZantScatterFreq(int32_t meanTable, int32_t scatter);
// Critical value of a subtest's difference from the mean of a mean table;
// level 0 = .05, 1 = .15.
double LookupZantMeanDiffSig(int32_t meanTable, int32_t slot, int32_t level);
// Base-rate cut point of that difference; cut 0 to 4 for 1, 2, 5, 10 and 25 %.
double LookupZantMeanDiffFreqCut(int32_t meanTable, int32_t slot, int32_t cut);

// Raw-score cut point of a Digit Symbol optional procedure (ZantDigitSymbolProcedure),
// cut 0 to 5 for 1, 2, 5, 10, 25 and 50 %, at an AgeGroup.
int32_t LookupZantDigitSymbolCut(int32_t procedure, int32_t cut, int32_t ageGroup);
// Base-rate band texts ("1%", "1-2%" ... "50%", ">50%") of a raw score of
// Incidental Learning-Pairing (slot 3), Incidental Learning-Free Recall (slot 4)
// and Digit Symbol Copy (slot 5) at an AgeGroup. The raw score must be valid for
// the slot; the empty text also when a cut point that the band needs is MISSING.
std::string GetZantPairingBandText(int32_t ageGroup, int32_t rawScore);
std::string GetZantFreeRecallBandText(int32_t ageGroup, int32_t rawScore);
std::string GetZantDigitSymbolCopyBandText(int32_t ageGroup, int32_t rawScore);

// Critical value of a composite pair (ZantCompositePair 0 to 6) at an AgeGroup;
// level 0 = .05, 1 = .15.
double LookupZantCompositeDiffSig(int32_t pair, int32_t ageGroup, int32_t level);
// Cumulative percentage of a composite difference 0 or more; above 40 reads the
// entry of 40; a negative difference (or MISSING) gives MISSING_DOUBLE.
double LookupZantCompositeDiffFreq(int32_t pair, int32_t difference);

// The subtest-pair cell [rowSlot][columnSlot], each slot 0 to 20:
// [lower slot][higher slot] is the critical value at .15, [higher][lower] at .05.
double LookupZantSubtestPairSig(int32_t rowSlot, int32_t columnSlot);

// Percentage of a longest span 0 to 9 at an AgeGroup; direction nonzero:
// backward. Span 1 has no entry.
double LookupZantSpanFreq(int32_t ageGroup, int32_t direction, int32_t span);
// Percentage of a forward-minus-backward span difference at an AgeGroup; the
// difference is clamped to -6..7 first; MISSING gives MISSING_DOUBLE.
double LookupZantSpanDiffFreq(int32_t ageGroup, int32_t difference);
