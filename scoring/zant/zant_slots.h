#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/index_checks.h"
#include "kestrin32.h"
#include "zant/zant_test_record.h"

// The ZANT-III slot and composite vocabularies as data: the one place that
// knows each slot's raw-score limit and membership, so that table sizes and
// range checks agree.

// Slots (raw-score positions of the test record), by the interface's names.
enum ZantSlot : int32_t {
  kZantSlotPC = K32_ZANT_SLOT_PICTURE_COMPLETION,
  kZantSlotVO = K32_ZANT_SLOT_VOCABULARY,
  kZantSlotDSY = K32_ZANT_SLOT_DIGIT_SYMBOL,
  kZantSlotPairing = K32_ZANT_SLOT_INCIDENTAL_PAIRING,
  kZantSlotFreeRecall = K32_ZANT_SLOT_INCIDENTAL_FREE_RECALL,
  kZantSlotDigitSymbolCopy = K32_ZANT_SLOT_DIGIT_SYMBOL_COPY,
  kZantSlotSI = K32_ZANT_SLOT_SIMILARITIES,
  kZantSlotBD = K32_ZANT_SLOT_BLOCK_DESIGN,
  kZantSlotAR = K32_ZANT_SLOT_ARITHMETIC,
  kZantSlotMR = K32_ZANT_SLOT_MATRIX_REASONING,
  kZantSlotSpanForward = K32_ZANT_SLOT_SPAN_FORWARD,
  kZantSlotSpanBackward = K32_ZANT_SLOT_SPAN_BACKWARD,
  kZantSlotINF = K32_ZANT_SLOT_INFORMATION,
  kZantSlotPA = K32_ZANT_SLOT_PICTURE_ARRANGEMENT,
  kZantSlotCO = K32_ZANT_SLOT_COMPREHENSION,
  kZantSlotSS = K32_ZANT_SLOT_SYMBOL_SEARCH,
  kZantSlotLN = K32_ZANT_SLOT_LETTER_NUMBER_SEQUENCING,
  kZantSlotOA = K32_ZANT_SLOT_OBJECT_ASSEMBLY,
  kZantSlotLongestForward = K32_ZANT_SLOT_LONGEST_SPAN_FORWARD,
  kZantSlotLongestBackward = K32_ZANT_SLOT_LONGEST_SPAN_BACKWARD,
  kZantSlotDSP = K32_ZANT_SLOT_DIGIT_SPAN_TOTAL,
};

// Composites; VIQ and PIQ double as the scale of a slot (0 verbal, 1 performance).
enum ZantComposite : int32_t {
  kZantVIQ = K32_ZANT_COMPOSITE_VIQ,
  kZantPIQ = K32_ZANT_COMPOSITE_PIQ,
  kZantFSIQ = K32_ZANT_COMPOSITE_FSIQ,
  kZantVCI = K32_ZANT_COMPOSITE_VCI,
  kZantPOI = K32_ZANT_COMPOSITE_POI,
  kZantWMI = K32_ZANT_COMPOSITE_WMI,
  kZantPSI = K32_ZANT_COMPOSITE_PSI,
};
inline constexpr int32_t kZantCompositeCount = 7;

// The slots with a scale or an index: the subtests, each with a norm table.
inline constexpr int32_t kZantSubtestCount = 14;
inline constexpr std::array<int32_t, kZantSubtestCount> kZantSubtestSlots = {
    kZantSlotPC, kZantSlotVO,  kZantSlotDSY, kZantSlotSI, kZantSlotBD, kZantSlotAR, kZantSlotMR,
    kZantSlotINF, kZantSlotPA, kZantSlotCO,  kZantSlotSS, kZantSlotLN, kZantSlotOA, kZantSlotDSP};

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
