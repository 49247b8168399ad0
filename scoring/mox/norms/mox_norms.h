#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/age_group.h"
#include "mox/mox_vocabularies.h"
#include "norms/norm_grid.h"
#include "norms/norm_rows.h"

// Sizes of the MOX-III norm tables beyond the vocabularies.
inline constexpr int32_t kMoxLevelCount = 2;             // two significance levels a table
inline constexpr int32_t kMoxMaxIndexDiff = 40;          // index differences 0 to 40
inline constexpr int32_t kMoxMaxAbilityScore = 155;      // predicted indexes for ability scores 0 to 155
inline constexpr int32_t kMoxAbilityMemoryCutCount = 9;  // cut points for 1, 2, 3, 4, 5, 10, 15, 20, 25 %
// The longest text an index record keeps: its 16 bytes hold 15 characters and the end of the text.
inline constexpr std::size_t kMoxNormTextLength = 15;

// The MOX-III norms, read from the 67 files of the norm folder. Every value
// starts MISSING (texts empty) and keeps it until a file fills it; the tables
// sized by a raw-score or sum range stay empty until their file is read.
struct MoxNorms {
  // By score, one row per raw score from the minimum to the maximum of its range.
  // Primary subtest 4 and supplemental score 11 use the ZANT-III tables and stay empty;
  // the rows of supplemental scores 0 and 21 hold percentages in place of scaled scores.
  std::array<std::vector<ScaledScoreRow>, kMoxPrimaryCount> primaryNorms;
  std::array<std::vector<ScaledScoreRow>, kMoxAuditoryCount> auditoryNorms;
  std::array<std::vector<ScaledScoreRow>, kMoxSupplementalCount> supplementalNorms;
  // By index, one record per sum 0 to the index's maximum sum.
  std::array<std::vector<SumNormRecord>, kMoxIndexCount> indexNorms;
  // By auditory composite, one percentile per value from its minimum to its maximum.
  std::array<std::vector<int32_t>, kMoxAuditoryCompositeCount> compositePercentiles;
  // Critical values by index pair, AgeGroup and level: 0 = .05, 1 = .15.
  Grid<double, kMoxIndexPairCount, kAgeGroupCount, kMoxLevelCount> indexPairSigs;
  // Cumulative percentage by index pair and absolute difference 0 to 40.
  Grid<double, kMoxIndexPairCount, kMoxMaxIndexDiff + 1> indexPairFreqs;
  // [lower][higher] the critical value at .15, [higher][lower] at .05; the diagonal stays MISSING.
  Grid<double, kMoxPrimaryCount, kMoxPrimaryCount> primaryPairSigs;
  Grid<double, kMoxCombinedSubtestCount, kMoxCombinedSubtestCount> combinedPairSigs;
  // Predicted index score by ability, index and ability score 0 to 155.
  Grid<int32_t, kMoxAbilityCount, kMoxIndexCount, kMoxMaxAbilityScore + 1> predictedIndexes;
  // Ability-memory critical values by ability, index, AgeGroup and level: 0 = .01, 1 = .05;
  // of the predicted-difference method and of the simple-difference method.
  Grid<double, kMoxAbilityCount, kMoxIndexCount, kAgeGroupCount, kMoxLevelCount> predictedSigs;
  Grid<double, kMoxAbilityCount, kMoxIndexCount, kAgeGroupCount, kMoxLevelCount> simpleSigs;
  // The difference reached by 1, 2, 3, 4, 5, 10, 15, 20 and 25 % of the sample, by ability and index.
  Grid<int32_t, kMoxAbilityCount, kMoxIndexCount, kMoxAbilityMemoryCutCount> predictedCuts;
  Grid<int32_t, kMoxAbilityCount, kMoxIndexCount, kMoxAbilityMemoryCutCount> simpleCuts;
  // Standard errors of measurement by AgeGroup.
  Grid<double, kMoxPrimaryCount, kAgeGroupCount> primarySems;
  Grid<double, kMoxIndexCount, kAgeGroupCount> indexSems;

  MoxNorms();
};

// A new store with every table MISSING, or null when memory cannot be had.
std::unique_ptr<MoxNorms> CreateMoxNorms();
