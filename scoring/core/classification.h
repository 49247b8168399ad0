#pragma once

#include <cstdint>
#include <string>

// The qualitative band of an IQ or index score; empty for MISSING.
std::string ClassifyCompositeScore(int32_t score);
