#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "norms/norm_rows.h"

// The records of a table of sums of `members` scaled scores (point 6 of the
// model), for the sums `members` to `maxSum`: the composite score, the
// percentile word the file gives (into `percentileWords`), the percentile text
// the library keeps for that word (`keptPercentile`), and the 90 % and 95 %
// intervals of a score with this SEM. Both vectors are sized for sums 0 to `maxSum`.
void FillSumNormRecords(int32_t members, int32_t maxSum, double sem,
                        const std::function<std::string(std::string_view)>& keptPercentile,
                        std::vector<SumNormRecord>& records, std::vector<std::string>& percentileWords);
