/*
 * Out-of-line bodies of the slot lookups. Each checks the index before reading kZantSlots or
 * kZantComposites and answers 0 or MISSING for a bad one.
 */
#include "zant/zant_slots.h"

#include <algorithm>

#include "core/index_checks.h"

int32_t GetZantMaxRawScore(int32_t slot) {
  return IsZantSlotValid(slot) ? kZantSlots[slot].maxRawScore : 0;
}

int32_t IsZantRawScoreValid(int32_t slot, int32_t value) {
  return IsZantSlotValid(slot) && IsRawScoreInRange(value, 0, kZantSlots[slot].maxRawScore) ? 1 : 0;
}

bool IsZantSubtestSlot(int32_t slot) {
  // Linear search over the 14 subtest slots.
  return std::find(kZantSubtestSlots.begin(), kZantSubtestSlots.end(), slot) != kZantSubtestSlots.end();
}

int32_t GetZantScaleOfSlot(int32_t slot, bool withSupplementary) {
  if (!IsZantSlotValid(slot)) return MISSING;
  const ZantSlotInfo& info = kZantSlots[slot];
  // SS, LN and OA have a scale only when supplementary subtests are asked for.
  if (info.scaleOnlySupplementary && !withSupplementary) return MISSING;
  return info.scale;
}

int32_t GetZantIndexOfSlot(int32_t slot) { return IsZantSlotValid(slot) ? kZantSlots[slot].index : MISSING; }

int32_t GetZantCompositeMaxSum(int32_t composite) {
  return IsZantCompositeValid(composite) ? kZantComposites[composite].maxSum : MISSING;
}
