#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/index_checks.h"
#include "zant/zant_test_record.h"

// The ZANT-III slot and composite vocabularies as data: the one place that
// knows each slot's raw-score limit and membership, so that table sizes and
// range checks agree.

// Slots (raw-score positions of the test record).
enum ZantSlot : int32_t {
  kZantSlotPC = 0,                // Picture Completion
  kZantSlotVO = 1,                // Vocabulary
  kZantSlotDSY = 2,               // Digit Symbol
  kZantSlotPairing = 3,           // Incidental Learning-Pairing
  kZantSlotFreeRecall = 4,        // Incidental Learning-Free Recall
  kZantSlotDigitSymbolCopy = 5,   // Digit Symbol Copy
  kZantSlotSI = 6,                // Similarities
  kZantSlotBD = 7,                // Block Design
  kZantSlotAR = 8,                // Arithmetic
  kZantSlotMR = 9,                // Matrix Reasoning
  kZantSlotSpanForward = 10,      // digit span forward
  kZantSlotSpanBackward = 11,     // digit span backward
  kZantSlotINF = 12,              // Information
  kZantSlotPA = 13,               // Picture Arrangement
  kZantSlotCO = 14,               // Comprehension
  kZantSlotSS = 15,               // Symbol Search
  kZantSlotLN = 16,               // Letter-Number Sequencing
  kZantSlotOA = 17,               // Object Assembly
  kZantSlotLongestForward = 18,   // longest span forward
  kZantSlotLongestBackward = 19,  // longest span backward
  kZantSlotDSP = 20,              // Digit Span total, computed from slots 10 and 11
};

// Composites; VIQ and PIQ double as the scale of a slot (0 verbal, 1 performance).
enum ZantComposite : int32_t {
  kZantVIQ = 0,
  kZantPIQ = 1,
  kZantFSIQ = 2,
  kZantVCI = 3,
  kZantPOI = 4,
  kZantWMI = 5,
  kZantPSI = 6,
};
inline constexpr int32_t kZantCompositeCount = 7;

// The slots with a scale or an index: the subtests, each with a norm table.
inline constexpr int32_t kZantSubtestCount = 14;
inline constexpr std::array<int32_t, kZantSubtestCount> kZantSubtestSlots = {0, 1, 2, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 20};

struct ZantSlotInfo {
  std::string_view abbreviation;  // empty for the inputs of the optional procedures and of slot 20
  std::string_view name;
  int32_t maxRawScore;
  int32_t scale;               // kZantVIQ, kZantPIQ or MISSING
  bool scaleOnlySupplementary;  // the scale counts only when supplementary subtests do
  int32_t index;               // kZantVCI ... kZantPSI or MISSING
};

inline constexpr std::array<ZantSlotInfo, kZantSlotCount> kZantSlots = {{
    {"PC", "Picture Completion", 25, kZantPIQ, false, kZantPOI},
    {"VO", "Vocabulary", 66, kZantVIQ, false, kZantVCI},
    {"DSY", "Digit Symbol", 133, kZantPIQ, false, kZantPSI},
    {"", "", 18, MISSING, false, MISSING},
    {"", "", 9, MISSING, false, MISSING},
    {"", "", 133, MISSING, false, MISSING},
    {"SI", "Similarities", 33, kZantVIQ, false, kZantVCI},
    {"BD", "Block Design", 68, kZantPIQ, false, kZantPOI},
    {"AR", "Arithmetic", 22, kZantVIQ, false, kZantWMI},
    {"MR", "Matrix Reasoning", 26, kZantPIQ, false, kZantPOI},
    {"", "", 16, MISSING, false, MISSING},
    {"", "", 14, MISSING, false, MISSING},
    {"INF", "Information", 28, kZantVIQ, false, kZantVCI},
    {"PA", "Picture Arrangement", 22, kZantPIQ, false, MISSING},
    {"CO", "Comprehension", 33, kZantVIQ, false, MISSING},
    {"Ss", "Symbol Search", 60, kZantPIQ, true, kZantPSI},
    {"LN", "Letter-Number Sequencing", 21, kZantVIQ, true, kZantWMI},
    {"OA", "Object Assembly", 52, kZantPIQ, true, MISSING},
    {"", "", 9, MISSING, false, MISSING},
    {"", "", 8, MISSING, false, MISSING},
    {"DSP", "Digit Span", 30, kZantVIQ, false, kZantWMI},
}};

struct ZantCompositeInfo {
  std::string_view abbreviation;
  std::string_view name;
  int32_t maxSum;  // the largest sum of scaled scores
};

inline constexpr std::array<ZantCompositeInfo, kZantCompositeCount> kZantComposites = {{
    {"VIQ", "Verbal", 114},
    {"PIQ", "Performance", 95},
    {"FSIQ", "Full Scale", 209},
    {"VCI", "Verbal Comprehension", 57},
    {"POI", "Perceptual Organization", 57},
    {"WMI", "Working Memory", 57},
    {"PSI", "Processing Speed", 38},
}};

// Inline: the scores read them for every subtest of every sum.

// The largest raw score of a slot; 0 for a bad slot.
inline constexpr int32_t GetZantMaxRawScore(int32_t slot) {
  return IsZantSlotValid(slot) ? kZantSlots[slot].maxRawScore : 0;
}

// 1 when the slot is valid and the value is MISSING or between 0 and the slot's largest raw score.
inline constexpr int32_t IsZantRawScoreValid(int32_t slot, int32_t value) {
  return IsZantSlotValid(slot) && IsRawScoreInRange(value, 0, kZantSlots[slot].maxRawScore) ? 1 : 0;
}

// True for the 14 subtests, the slots that have norm tables.
inline constexpr bool IsZantSubtestSlot(int32_t slot) {
  for (int32_t subtest : kZantSubtestSlots) {
    if (subtest == slot) return true;
  }
  return false;
}

// The scale of a slot (kZantVIQ or kZantPIQ); the supplementary subtests count
// only when asked for. MISSING for a slot without one.
inline constexpr int32_t GetZantScaleOfSlot(int32_t slot, bool withSupplementary) {
  if (!IsZantSlotValid(slot)) return MISSING;
  const ZantSlotInfo& info = kZantSlots[slot];
  if (info.scaleOnlySupplementary && !withSupplementary) return MISSING;
  return info.scale;
}

// The index composite of a slot, or MISSING.
inline constexpr int32_t GetZantIndexOfSlot(int32_t slot) {
  return IsZantSlotValid(slot) ? kZantSlots[slot].index : MISSING;
}

// The largest sum of scaled scores of a composite, or MISSING for a bad index.
inline constexpr int32_t GetZantCompositeMaxSum(int32_t composite) {
  return IsZantCompositeValid(composite) ? kZantComposites[composite].maxSum : MISSING;
}

// The pairs of composites that are compared (ZantCompositePair 0 to 6).
struct ZantCompositePairInfo {
  int32_t first;
  int32_t second;
};
inline constexpr int32_t kZantCompositePairCount = 7;
inline constexpr std::array<ZantCompositePairInfo, kZantCompositePairCount> kZantCompositePairs = {{
    {kZantVIQ, kZantPIQ},
    {kZantVCI, kZantPOI},
    {kZantVCI, kZantWMI},
    {kZantVCI, kZantPSI},
    {kZantPOI, kZantWMI},
    {kZantPOI, kZantPSI},
    {kZantWMI, kZantPSI},
}};
