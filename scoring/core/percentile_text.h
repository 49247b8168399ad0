#pragma once

#include <cstdint>
#include <string>

// The percentile rank of a scaled score 1 to 19 as text (" <1", ">99" or the rank);
// the empty text for any other score.
std::string GetScaledScorePercentileText(int32_t scaledScore);
