#pragma once

#include <initializer_list>

#include "rating_scales.h"

// The behaviour screen's ratings of how often a language difficulty showed
// that say it did show: the introduction describes the difficulty and the
// Clinical Review notes it on either.
inline constexpr std::initializer_list<ratings::Frequency> kDifficultyShowed = {ratings::Frequency::Occasionally, ratings::Frequency::Frequently};
