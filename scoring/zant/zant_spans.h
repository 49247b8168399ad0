#pragma once

#include <cstdint>

// The longest digit spans (slots 18 and 19) against their base rates at the case's AgeGroup.

// The percentage of the longest forward (direction 0) or backward (nonzero)
// span; MISSING_DOUBLE when the span or the AgeGroup is missing.
double GetZantLongestSpanFrequencyValue(int32_t direction);
// Longest forward minus longest backward span, unclamped; MISSING when either is missing.
int32_t GetZantLongestDigSpanDiffValue();
// The percentage of that difference, clamped to -6..7 for the table.
double GetZantLongestDigSpanDiffFrequencyValue();
