#pragma once

#include <cstdint>

#include "missing.h"

// Range checks of the index arguments the exports take, tested before any table is touched.

inline constexpr bool InRange(int32_t value, int32_t lowest, int32_t highest) {
  return value >= lowest && value <= highest;
}

inline constexpr bool IsZantSlotValid(int32_t slot) { return InRange(slot, 0, 20); }
// Also serves ZantOption and ZantCompositePair.
inline constexpr bool IsZantCompositeValid(int32_t composite) { return InRange(composite, 0, 6); }
// Also serves the nine base-rate columns of the ability-memory tables.
inline constexpr bool IsZantMeanTableValid(int32_t table) { return InRange(table, 0, 8); }
// Also serves the base-rate cut index of the mean comparisons.
inline constexpr bool IsMoxAuditorySlotValid(int32_t slot) { return InRange(slot, 0, 5); }
inline constexpr bool IsAgeGroupValid(int32_t group) { return InRange(group, 0, 12); }
// Also serves MoxOption.
inline constexpr bool IsZantFlagValid(int32_t flag) { return InRange(flag, 0, 4); }
// The level argument of critical-value and interval look-ups.
inline constexpr bool IsLevelValid(int32_t level) { return InRange(level, 0, 1); }
inline constexpr bool IsMoxDetailSlotValid(int32_t slot) { return InRange(slot, 0, 52); }
inline constexpr bool IsMoxPrimarySubtestValid(int32_t subtest) { return InRange(subtest, 0, 10); }
inline constexpr bool IsMoxSupplementalSlotValid(int32_t slot) { return InRange(slot, 0, 22); }
// Also serves MoxIndexPair.
inline constexpr bool IsMoxIndexValid(int32_t index) { return InRange(index, 0, 7); }
inline constexpr bool IsMoxAuditoryCompositeValid(int32_t composite) { return InRange(composite, 0, 3); }
inline constexpr bool IsMoxCombinedSubtestValid(int32_t subtest) { return InRange(subtest, 0, 23); }
// MoxAbility: 0 VIQ, 1 PIQ, 2 FSIQ.
inline constexpr bool IsMoxAbilityValid(int32_t ability) { return InRange(ability, 0, 2); }

// A raw score is acceptable when it is MISSING or lies between the smallest and
// the largest raw score of its slot, both included.
inline constexpr bool IsRawScoreInRange(int32_t value, int32_t smallest, int32_t largest) {
  return IsMissing(value) || InRange(value, smallest, largest);
}
