#pragma once

// The model behind TORVA's synthetic base rates of MOX-III index differences
// (the base-rate database ZantMoxNewTables.mdb).
//
// The base rates that TORVA ships are made up, like its norm files
// (tools/normgen/norm_model.h), and follow that model:
//
//  1. The difference of two index scores is normal with mean 0 and
//     SD 15 sqrt(2 (1 - r)), r being the correlation of the two indexes as
//     composites of different subtests (norm_model::CompositeCorrelation):
//     Auditory Immediate (AI), Visual Immediate (VI), Auditory Delayed (AD)
//     and Visual Delayed (VD) sum two subtests each, Auditory Recognition
//     Delayed (ARD) one.
//  2. The base rate at a whole difference d (0 to 40) in one direction is half
//     the two-sided percentage of differences at least |d| in size
//     (norm_model::PercentAtLeastAbsolute, with half a point's continuity),
//     rounded to a whole percent. So the row of d = 0 holds 50, no value rises
//     with d, and both directions hold the same values.
//
// The values describe no real population and are not for clinical use.

#include <string_view>

namespace base_rates {

// How many subtests an index sums: 2 for AI, VI, AD and VD, 1 for ARD.
int MemberCount(std::string_view index);

// The SD of the difference between the two indexes (point 1).
double DifferenceSd(std::string_view first, std::string_view second);

// The whole percentage of the sample whose difference in one direction is at
// least `difference` in size (point 2).
int DirectionalPercent(int difference, double differenceSd);

}  // namespace base_rates
