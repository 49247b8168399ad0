#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/age_group.h"

// The tables of a pair of composite scores whose sums have `membersA` and
// `membersB` members: the critical value of their difference at each AgeGroup
// from the two composites' SEMs (point 7 of the model), [0] at .05 and [1] at
// .15; and the percentage of the sample whose absolute difference reaches 0, 1,
// 2 and so on, one entry a difference (point 8).
void FillCompositePairTables(const std::array<double, kAgeGroupCount>& semsA,
                             const std::array<double, kAgeGroupCount>& semsB, int32_t membersA, int32_t membersB,
                             std::array<std::array<double, 2>, kAgeGroupCount>& criticalValues,
                             std::span<double> differencePercents);
