/*
 * Fills the tables for one pair of composite scores. For each age group it derives two critical
 * values from the two composites' SEMs, one at the .05 and one at the .15 z value. It then derives
 * one difference SD from the correlation of composites with membersA and membersB members, and
 * uses it for every entry of differencePercents.
 */
#include "composite_pair_tables.h"

#include "norm_model.h"

void FillCompositePairTables(const std::array<double, kAgeGroupCount>& semsA,
                             const std::array<double, kAgeGroupCount>& semsB, int32_t membersA, int32_t membersB,
                             std::array<std::array<double, 2>, kAgeGroupCount>& criticalValues,
                             std::span<double> differencePercents) {
  for (int32_t ageGroup = 0; ageGroup < kAgeGroupCount; ++ageGroup) {
    criticalValues[ageGroup][0] = norm_model::RoundedCriticalValue(semsA[ageGroup], semsB[ageGroup], norm_model::kZ05);
    criticalValues[ageGroup][1] = norm_model::RoundedCriticalValue(semsA[ageGroup], semsB[ageGroup], norm_model::kZ15);
  }
  const double differenceSd =
      norm_model::CompositeDifferenceSd(norm_model::CompositeCorrelation(membersA, membersB));
  // The span's size fixes how many differences are filled, starting at 0; each entry is the
  // percentage reaching that absolute difference, rounded to one decimal.
  for (std::size_t difference = 0; difference < differencePercents.size(); ++difference) {
    differencePercents[difference] = norm_model::Rounded(
        norm_model::PercentAtLeastAbsolute(static_cast<int32_t>(difference), differenceSd), 1);
  }
}
