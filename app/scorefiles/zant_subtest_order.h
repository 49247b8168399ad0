#pragma once

// The slot of the digit-span total, which the library computes from the
// forward and backward scores; score files hold only the total.
inline constexpr int kDigitSpanTotal = 20;

// The ZANT-III subtests in the order that score files list them (PC, VO, DSY,
// SI, BD, AR, MR, DSP, INF, PA, CO, Ss, LN, OA), as their slots.
inline constexpr int kZantSubtestSlots[] = {0, 1, 2, 6, 7, 8, 9, kDigitSpanTotal, 12, 13, 14, 15, 16, 17};
