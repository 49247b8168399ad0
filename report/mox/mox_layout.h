#pragma once

#include <array>

#include "mox_numbers.h"

// The MOX-III scores as the report names them, by library number.

// Row labels of the indexes in the score and ability-memory tables.
inline constexpr std::array<const char*, mox::kIndexCount> kMoxIndexLabels = {
    "Auditory Immediate", "Visual Immediate",        "Immediate Memory", "Auditory Delayed",
    "Visual Delayed",     "Auditory Recog. Delayed", "General Memory",   "Working Memory",
};

inline constexpr int kMoxAuditoryCompositeCount = 4;
