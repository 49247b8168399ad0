#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mox/norms/mox_norms.h"

// The MOX-III synthetic norms of the model (norm_model.h): the tables as the
// library reads them back from the files, and what the files need beyond them.
struct MoxSyntheticNorms {
  MoxNorms tables;
  // The percentile word written for each sum (empty where no record is written).
  std::array<std::vector<std::string>, kMoxIndexCount> percentileWords;
  // The smallest sum of each index that has a record: one per member.
  std::array<int32_t, kMoxIndexCount> lowestSums{};
  // The cumulative proportions written for the two percentage tables, by raw
  // score: 13 by AgeGroup, then the reference group's (supplemental scores 0 and 21 only).
  std::array<std::vector<std::array<double, kAgeGroupCount + 1>>, kMoxSupplementalCount> proportions;
};

// The smallest value of the first three auditory process composites that a
// sum of two scaled scores can take; smaller values have no percentile.
inline constexpr int32_t kMoxLowestProcessSum = 2;
// The ability scores that have predicted indexes: the range of composite scores.
inline constexpr int32_t kMoxLowestPredictedAbility = 40;

MoxSyntheticNorms BuildMoxSyntheticNorms();

// The number of primary subtests whose scaled scores make up an index.
int32_t MoxIndexMemberCount(int32_t index);

// The correlation of an ability composite (MoxAbility) with an index.
double MoxAbilityMemoryCorrelation(int32_t ability, int32_t index);
