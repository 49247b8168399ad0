#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/age_group.h"
#include "core/missing.h"
#include "norms/norm_grid.h"
#include "norms/norm_rows.h"
#include "zant/zant_mean_tables.h"
#include "zant/zant_slots.h"

// Sizes of the ZANT-III norm tables beyond the slot and composite vocabularies.
inline constexpr int32_t kZantMaxScatter = 18;             // scatter 0 to 18
inline constexpr int32_t kZantMeanDiffEntryCount = 8;      // see ZantNorms::meanDiffs
inline constexpr int32_t kZantMeanDiffCutCount = 5;        // cut points for 1, 2, 5, 10, 25 %
inline constexpr int32_t kZantDigitSymbolProcedureCount = 3;
inline constexpr int32_t kZantDigitSymbolCutCount = 6;     // cut points for 1, 2, 5, 10, 25, 50 %
inline constexpr int32_t kLevelCount = 2;                  // 0 = .05, 1 = .15
inline constexpr int32_t kZantMaxCompositeDiff = 40;
inline constexpr int32_t kZantMaxSpan = 9;
inline constexpr int32_t kZantSpanDirectionCount = 2;      // 0 forward, 1 backward
inline constexpr int32_t kZantLowestSpanDiff = -6;
inline constexpr int32_t kZantHighestSpanDiff = 7;
// The longest text a composite record keeps.
inline constexpr std::size_t kZantNormTextLength = 15;

// The optional procedures of Digit Symbol, in the order of their cut-point tables.
enum ZantDigitSymbolProcedure : int32_t {
  kZantPairing = 0,
  kZantFreeRecall = 1,
  kZantDigitSymbolCopy = 2,
};

// One raw score's row of a subtest norm table.
using ZantSubtestNormRow = ScaledScoreRow;

// One sum's record of a composite norm table: IQ or index score and texts of
// at most kZantNormTextLength characters each.
using ZantCompositeNormRecord = SumNormRecord;

// The ZANT-III norms, read from the 33 files of the norm folder. Every value
// starts MISSING (texts empty) and keeps it until a file fills it.
struct ZantNorms {
  // By slot, one row per raw score 0 to the slot's maximum; empty until its file is read.
  std::array<std::vector<ZantSubtestNormRow>, kZantSlotCount> subtestNorms;
  // By composite, one record per sum 0 to the composite's maximum sum; empty until its file is read.
  std::array<std::vector<ZantCompositeNormRecord>, kZantCompositeCount> compositeNorms;
  Grid<double, kZantSlotCount, kAgeGroupCount> subtestSems;
  Grid<double, kZantCompositeCount, kAgeGroupCount> compositeSems;
  // Cumulative percentage by mean table and scatter.
  Grid<double, kZantMeanTableCount, kZantMaxScatter + 1> scatterFreqs;
  // By mean table and slot: [0] critical value at .05, [1] at .15, [2] to [6]
  // base-rate cut points for 1, 2, 5, 10 and 25 %, [7] never filled.
  Grid<double, kZantMeanTableCount, kZantSlotCount, kZantMeanDiffEntryCount> meanDiffs;
  // Raw-score cut points by procedure, cut (1, 2, 5, 10, 25, 50 %) and AgeGroup.
  Grid<int32_t, kZantDigitSymbolProcedureCount, kZantDigitSymbolCutCount, kAgeGroupCount> digitSymbolCuts;
  // Critical values by composite pair, AgeGroup and level.
  Grid<double, kZantCompositePairCount, kAgeGroupCount, kLevelCount> compositeDiffSigs;
  // Cumulative percentage by composite pair and difference 0 to 40.
  Grid<double, kZantCompositePairCount, kZantMaxCompositeDiff + 1> compositeDiffFreqs;
  // [lower slot][higher slot] the critical value at .15, [higher][lower] at .05.
  Grid<double, kZantSlotCount, kZantSlotCount> subtestPairSigs;
  // Percentage by AgeGroup, longest span 0 to 9 and direction; span 1 is never filled.
  Grid<double, kAgeGroupCount, kZantMaxSpan + 1, kZantSpanDirectionCount> spanFreqs;
  // Percentage by AgeGroup and forward minus backward span, -6 to 7 from index 0.
  Grid<double, kAgeGroupCount, kZantHighestSpanDiff - kZantLowestSpanDiff + 1> spanDiffFreqs;

  ZantNorms();
};

// A new store with every table MISSING, or null when memory cannot be had.
std::unique_ptr<ZantNorms> CreateZantNorms();
