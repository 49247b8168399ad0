#pragma once

#include <array>

// The MOX-III scores as the report names them, by library number.

// The primary indexes.
enum MoxIndexNumber {
  kAuditoryImmediate = 0,
  kVisualImmediate = 1,
  kImmediateMemory = 2,
  kAuditoryDelayed = 3,
  kVisualDelayed = 4,
  kAuditoryRecognitionDelayed = 5,
  kGeneralMemory = 6,
  kWorkingMemory = 7,
};

// Row labels of the indexes in the score and ability-memory tables.
inline constexpr std::array<const char*, 8> kMoxIndexLabels = {
    "Auditory Immediate", "Visual Immediate",        "Immediate Memory", "Auditory Delayed",
    "Visual Delayed",     "Auditory Recog. Delayed", "General Memory",   "Working Memory",
};

inline constexpr int kMoxPrimarySubtestCount = 11;
inline constexpr int kMoxAuditoryCompositeCount = 4;
