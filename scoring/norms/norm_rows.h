#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/age_group.h"
#include "core/missing.h"

// The rows that both batteries' norm tables are made of.

// One raw score's row of a raw-to-scaled table.
struct ScaledScoreRow {
  std::array<int32_t, kAgeGroupCount> scaled;  // by AgeGroup
  int32_t reference = MISSING;                 // the reference group's scaled score

  ScaledScoreRow() { scaled.fill(MISSING); }
};

// One sum's record of a table that turns sums of scaled scores into composite
// or index scores.
struct SumNormRecord {
  int32_t score = MISSING;
  std::string percentile;  // texts empty until a file fills them
  std::string interval90;
  std::string interval95;
};
