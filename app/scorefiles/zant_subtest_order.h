#pragma once

// The ZANT-III subtests in the order that score files list them (PC, VO, DSY,
// SI, BD, AR, MR, DSP, INF, PA, CO, Ss, LN, OA), as their slots.
inline constexpr int kZantSubtestSlots[] = {0, 1, 2, 6, 7, 8, 9, 20, 12, 13, 14, 15, 16, 17};
