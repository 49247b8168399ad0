#pragma once

#include <cstdint>
#include <string>

#include "dates.h"

// The normative age bands 16-17 ... 85-89, numbered 0 to 12.
inline constexpr int32_t kAgeGroupCount = 13;

// The band of an age in whole years, or MISSING outside 16 to 89.
int32_t GetAgeGroup(int32_t years);

// "20 years, 1 month, 2 days" (zero months or days left out), or the empty text
// when the age is incomplete or has no band.
std::string FormatAgeText(const AgeParts& age);
