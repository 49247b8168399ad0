#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "zant/norms/zant_norms.h"

// The ZANT-III synthetic norms of the model (norm_model.h): the tables as the
// library reads them back from the files, and what the files need beyond them.
struct ZantSyntheticNorms {
  ZantNorms tables;
  // The percentile word written for each sum (empty where no record is written).
  std::array<std::vector<std::string>, kZantCompositeCount> percentileWords;
  // The smallest sum of each composite that has a record: one per member.
  std::array<int32_t, kZantCompositeCount> lowestSums{};
};

ZantSyntheticNorms BuildZantSyntheticNorms();

// The number of subtests whose scaled scores make up a composite's sum.
int32_t ZantCompositeMemberCount(int32_t composite);
