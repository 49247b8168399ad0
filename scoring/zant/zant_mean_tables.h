#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "zant/zant_slots.h"

// The columns of the mean-difference and scatter tables: each stands for one
// group of subtests whose mean a subtest is compared with.
inline constexpr int32_t kZantMeanTableCount = 9;

namespace zant_mean_tables_detail {
constexpr uint32_t SlotMask(std::initializer_list<int32_t> slots) {
  uint32_t mask = 0;
  for (int32_t slot : slots) mask |= uint32_t{1} << slot;
  return mask;
}
}  // namespace zant_mean_tables_detail

// Bit s set: slot s belongs to the column's group.
inline constexpr std::array<uint32_t, kZantMeanTableCount> kZantMeanTableGroups = [] {
  using zant_mean_tables_detail::SlotMask;
  return std::array<uint32_t, kZantMeanTableCount>{
      // 0 verbal, LN absent
      SlotMask({kZantSlotVO, kZantSlotSI, kZantSlotAR, kZantSlotDSP, kZantSlotINF, kZantSlotCO}),
      // 1 performance, SS and OA absent
      SlotMask({kZantSlotPC, kZantSlotDSY, kZantSlotBD, kZantSlotMR, kZantSlotPA}),
      // 2 verbal with LN
      SlotMask({kZantSlotVO, kZantSlotSI, kZantSlotAR, kZantSlotDSP, kZantSlotINF, kZantSlotCO, kZantSlotLN}),
      // 3 performance with SS and OA
      SlotMask({kZantSlotPC, kZantSlotDSY, kZantSlotBD, kZantSlotMR, kZantSlotPA, kZantSlotSS, kZantSlotOA}),
      // 4 overall, LN, SS, OA absent
      SlotMask({kZantSlotVO, kZantSlotSI, kZantSlotAR, kZantSlotDSP, kZantSlotINF, kZantSlotCO, kZantSlotPC,
                kZantSlotDSY, kZantSlotBD, kZantSlotMR, kZantSlotPA}),
      // 5 overall, CO, PA, OA absent
      SlotMask({kZantSlotVO, kZantSlotSI, kZantSlotAR, kZantSlotDSP, kZantSlotINF, kZantSlotLN, kZantSlotPC,
                kZantSlotDSY, kZantSlotBD, kZantSlotMR, kZantSlotSS}),
      // 6 overall, OA absent
      SlotMask({kZantSlotPC, kZantSlotVO, kZantSlotDSY, kZantSlotSI, kZantSlotBD, kZantSlotAR, kZantSlotMR,
                kZantSlotINF, kZantSlotPA, kZantSlotCO, kZantSlotSS, kZantSlotLN, kZantSlotDSP}),
      // 7 all 14 subtests
      SlotMask({kZantSlotPC, kZantSlotVO, kZantSlotDSY, kZantSlotSI, kZantSlotBD, kZantSlotAR, kZantSlotMR,
                kZantSlotINF, kZantSlotPA, kZantSlotCO, kZantSlotSS, kZantSlotLN, kZantSlotOA, kZantSlotDSP}),
      // 8 performance with SS, OA absent
      SlotMask({kZantSlotPC, kZantSlotDSY, kZantSlotBD, kZantSlotMR, kZantSlotPA, kZantSlotSS}),
  };
}();

// Which comparison each column serves: a subtest against its own scale's mean
// (option 3 nonzero) or against the overall mean (option 3 zero).
enum class ZantMeanComparison { kVerbal, kPerformance, kOverall };
inline constexpr std::array<ZantMeanComparison, kZantMeanTableCount> kZantMeanTableComparisons = {
    ZantMeanComparison::kVerbal,  ZantMeanComparison::kPerformance, ZantMeanComparison::kVerbal,
    ZantMeanComparison::kPerformance, ZantMeanComparison::kOverall, ZantMeanComparison::kOverall,
    ZantMeanComparison::kOverall, ZantMeanComparison::kOverall,     ZantMeanComparison::kPerformance,
};

inline constexpr bool IsInZantMeanTableGroup(int32_t table, int32_t slot) {
  return table >= 0 && table < kZantMeanTableCount && slot >= 0 && slot < kZantSlotCount &&
         ((kZantMeanTableGroups[table] >> slot) & 1u) != 0;
}
