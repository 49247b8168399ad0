/*
 * Computes every ZANT-III table from fixed parameters, through the formulas in norm_model.
 * BuildZantSyntheticNorms fills the tables in an order that matters. Subtest SEMs come first,
 * because composite SEMs combine them and the subtest comparisons average them. Composite SEMs
 * come next, because the composite difference tables read them. The Digit Symbol cut points and
 * span tables depend only on their own parameters.
 */
#include "zant_synthetic_norms.h"

#include <cmath>

#include "composite_pair_tables.h"
#include "norm_file_writer.h"
#include "norm_model.h"
#include "sum_norm_records.h"
#include "norms/percentile_word.h"
#include "scaled_score_rows.h"
#include "zant/norms/zant_norm_files.h"

namespace {

using norm_model::AbilityKind;
using norm_model::RawScoreModel;
using norm_model::Rounded;

// Per-subtest parameters. The table slot picks the maximum raw score, and the reliability gives
// the scaled-score SEMs.
struct SubtestModel {
  int32_t slot;
  double meanShare;
  double sdShare;
  AbilityKind kind;
  double reliability;
};

// Parameters of the raw scores (point 3 of the model) and reliabilities (point 5).
constexpr SubtestModel kSubtestModels[] = {
    {kZantSlotVO, 0.53, 0.155, AbilityKind::kKnowledge, 0.93},
    {kZantSlotSI, 0.52, 0.155, AbilityKind::kKnowledge, 0.86},
    {kZantSlotAR, 0.55, 0.160, AbilityKind::kReasoning, 0.88},
    {kZantSlotDSP, 0.52, 0.155, AbilityKind::kMemory, 0.90},
    {kZantSlotINF, 0.50, 0.160, AbilityKind::kKnowledge, 0.91},
    {kZantSlotCO, 0.55, 0.150, AbilityKind::kKnowledge, 0.84},
    {kZantSlotLN, 0.52, 0.160, AbilityKind::kMemory, 0.82},
    {kZantSlotPC, 0.62, 0.125, AbilityKind::kReasoning, 0.83},
    {kZantSlotDSY, 0.52, 0.155, AbilityKind::kSpeed, 0.84},
    {kZantSlotBD, 0.50, 0.165, AbilityKind::kReasoning, 0.86},
    {kZantSlotMR, 0.55, 0.150, AbilityKind::kReasoning, 0.90},
    {kZantSlotPA, 0.50, 0.165, AbilityKind::kReasoning, 0.74},
    {kZantSlotSS, 0.52, 0.160, AbilityKind::kSpeed, 0.77},
    {kZantSlotOA, 0.58, 0.140, AbilityKind::kReasoning, 0.70},
};

// The Digit Symbol optional procedures, by ZantDigitSymbolProcedure.
constexpr RawScoreModel kProcedureModels[kZantDigitSymbolProcedureCount] = {
    {0, 18, 0.62, 0.18, AbilityKind::kMemory},
    {0, 9, 0.60, 0.20, AbilityKind::kMemory},
    {0, 133, 0.65, 0.14, AbilityKind::kSpeed},
};
// The cumulative proportions of the cut points 1, 2, 5, 10, 25 and 50 %.
constexpr double kProcedureCutProportions[kZantDigitSymbolCutCount] = {0.01, 0.02, 0.05, 0.10, 0.25, 0.50};
// The base rates of the mean-difference cut points, in %.
constexpr double kMeanDifferenceCutPercents[kZantMeanDiffCutCount] = {1, 2, 5, 10, 25};

// Longest spans: mean and SD at age 27 (moving with the memory curve) and the longest possible.
struct SpanModel {
  double mean;
  double sd;
  int32_t longest;
};
// Index 0 is the forward direction, with longest span 9; index 1 is backward, with longest 8.
constexpr SpanModel kSpanModels[kZantSpanDirectionCount] = {{6.6, 1.2, 9}, {4.9, 1.3, 8}};

// The subtests whose sum makes a composite: the scale without supplementary
// subtests for VIQ and PIQ, both for FSIQ, the index members for the indexes.
bool IsCompositeMember(int32_t composite, int32_t slot) {
  // Full Scale takes every slot that belongs to a scale when supplementary subtests are excluded.
  if (composite == kZantFSIQ) return !IsMissing(GetZantScaleOfSlot(slot, false));
  if (composite == kZantVIQ || composite == kZantPIQ) return GetZantScaleOfSlot(slot, false) == composite;
  return GetZantIndexOfSlot(slot) == composite;
}

RawScoreModel RawModelOf(const SubtestModel& subtest) {
  // The raw range always starts at 0 and ends at the slot's maximum raw score.
  return {0, GetZantMaxRawScore(subtest.slot), subtest.meanShare, subtest.sdShare, subtest.kind};
}

// Must run before FillComposites and FillSubtestComparisons, which read subtestSems.
void FillSubtests(ZantNorms& tables) {
  for (const SubtestModel& subtest : kSubtestModels) {
    FillScaledScoreRows(RawModelOf(subtest), tables.subtestNorms[subtest.slot]);
    tables.subtestSems[subtest.slot] = norm_model::ScaledSemsByAgeGroup(subtest.reliability);
  }
}

// First combines the member subtests' SEMs into a composite SEM per age group, rounded to 2
// decimals. It then averages those over ages into the one SEM the sum records' intervals use.
void FillComposites(ZantSyntheticNorms& norms) {
  ZantNorms& tables = norms.tables;
  for (int32_t composite = 0; composite < kZantCompositeCount; ++composite) {
    for (int32_t ageGroup = 0; ageGroup < kAgeGroupCount; ++ageGroup) {
      std::vector<double> memberSems;
      for (int32_t slot : kZantSubtestSlots) {
        if (IsCompositeMember(composite, slot)) memberSems.push_back(tables.subtestSems[slot][ageGroup]);
      }
      tables.compositeSems[composite][ageGroup] = Rounded(norm_model::CompositeSem(memberSems), 2);
    }
    const int32_t members = ZantCompositeMemberCount(composite);
    const int32_t maxSum = GetZantCompositeMaxSum(composite);
    const double sem = norm_model::AverageOverAgeGroups(tables.compositeSems[composite]);
    // The member count is the lowest sum and the first sum CompositeNormsText writes.
    norms.lowestSums[composite] = members;
    FillSumNormRecords(
        members, maxSum, sem, [](std::string_view word) { return NormalizePercentileWord(word, kZantNormTextLength); },
        tables.compositeNorms[composite], norms.percentileWords[composite]);
  }
}

// Each pair's significance and frequency tables come from both composites' per-age SEMs and member
// counts.
void FillCompositeDifferences(ZantNorms& tables) {
  for (int32_t pair = 0; pair < kZantCompositePairCount; ++pair) {
    const ZantCompositePairInfo& composites = kZantCompositePairs[pair];
    FillCompositePairTables(tables.compositeSems[composites.first], tables.compositeSems[composites.second],
                            ZantCompositeMemberCount(composites.first), ZantCompositeMemberCount(composites.second),
                            tables.compositeDiffSigs[pair], tables.compositeDiffFreqs[pair]);
  }
}

void FillSubtestComparisons(ZantNorms& tables) {
  std::array<double, kZantSlotCount> sems{};
  // Slots outside kZantSubtestSlots keep SEM 0.
  for (int32_t slot : kZantSubtestSlots) sems[slot] = norm_model::AverageOverAgeGroups(tables.subtestSems[slot]);

  for (int32_t a : kZantSubtestSlots) {
    for (int32_t b : kZantSubtestSlots) {
      // [lower slot][higher slot] holds .15, [higher][lower] .05; the diagonal is printed as "-".
      if (a == b) tables.subtestPairSigs[a][b] = 0.0;
      else tables.subtestPairSigs[a][b] =
          norm_model::RoundedCriticalValue(sems[a], sems[b], a < b ? norm_model::kZ15 : norm_model::kZ05);
    }
  }

  // For each mean-difference table, counts the group's members and sums their squared SEMs.
  for (int32_t table = 0; table < kZantMeanTableCount; ++table) {
    int32_t members = 0;
    double groupErrorVariance = 0.0;
    for (int32_t slot : kZantSubtestSlots) {
      if (!IsInZantMeanTableGroup(table, slot)) continue;
      ++members;
      groupErrorVariance += sems[slot] * sems[slot];
    }
    const std::vector<double> scatter = norm_model::ScatterAtLeast(members);
    for (int32_t s = 0; s <= kZantMaxScatter; ++s) tables.scatterFreqs[table][s] = Rounded(scatter[s], 1);
    for (int32_t slot : kZantSubtestSlots) {
      if (!IsInZantMeanTableGroup(table, slot)) continue;  // printed as "." words
      const double k = members;
      // This is the error SD of a subtest's difference from the mean of k members, including
      // itself: sem² − 2sem²/k + Σsem²/k². With k = 2 and equal SEMs s, it gives s/√2.
      const double errorSd =
          std::sqrt(sems[slot] * sems[slot] * (1.0 - 2.0 / k) + groupErrorVariance / (k * k));
      auto& entries = tables.meanDiffs[table][slot];
      // Entry 0 holds the .05 value and entry 1 the .15 value. The cut points start at index
      // kLevelCount.
      entries[0] = Rounded(norm_model::CorrectedZ(0.05, members) * errorSd, 2);
      entries[1] = Rounded(norm_model::CorrectedZ(0.15, members) * errorSd, 2);
      for (int32_t cut = 0; cut < kZantMeanDiffCutCount; ++cut) {
        entries[kLevelCount + cut] = Rounded(norm_model::MeanDifferenceCut(members, kMeanDifferenceCutPercents[cut]), 2);
      }
    }
  }
}

// Each cut point is the raw score at that cumulative proportion, per procedure and age group.
void FillDigitSymbolCuts(ZantNorms& tables) {
  for (int32_t procedure = 0; procedure < kZantDigitSymbolProcedureCount; ++procedure) {
    for (int32_t cut = 0; cut < kZantDigitSymbolCutCount; ++cut) {
      for (int32_t ageGroup = 0; ageGroup < kAgeGroupCount; ++ageGroup) {
        tables.digitSymbolCuts[procedure][cut][ageGroup] = norm_model::RawScoreAtProportion(
            kProcedureModels[procedure], kProcedureCutProportions[cut], ageGroup);
      }
    }
  }
}

void FillSpans(ZantNorms& tables) {
  for (int32_t ageGroup = 0; ageGroup < kAgeGroupCount; ++ageGroup) {
    // The memory age effect at the group's middle age moves both span means by that many of their
    // own SDs.
    const double shift = norm_model::AgeEffect(AbilityKind::kMemory, norm_model::MiddleAge(ageGroup));
    std::array<double, kZantSpanDirectionCount> means{};
    for (int32_t direction = 0; direction < kZantSpanDirectionCount; ++direction) {
      const SpanModel& span = kSpanModels[direction];
      means[direction] = span.mean + span.sd * shift;
      // Spans 1 .. longest, where 1 stands for "below 2": no span at all, recorded as 0.
      const std::vector<double> percents = norm_model::IntegerDistribution(means[direction], span.sd, 1, span.longest);
      for (int32_t length : kZantLongestSpanRows) {
        // Row 0 takes the percentage of span 1, which stands for no span. Rows beyond the
        // direction's longest span get 0, so backward span 9 is 0.
        const double percent = length == 0 ? percents[0] : length <= span.longest ? percents[length - 1] : 0.0;
        tables.spanFreqs[ageGroup][length][direction] = Rounded(percent, 2);
      }
    }
    const double forwardSd = kSpanModels[0].sd;
    const double backwardSd = kSpanModels[1].sd;
    // This is the SD of the forward-minus-backward difference when the two spans are correlated by
    // kSpanCorrelation.
    const double differenceSd = std::sqrt(forwardSd * forwardSd + backwardSd * backwardSd -
                                          2.0 * norm_model::kSpanCorrelation * forwardSd * backwardSd);
    const std::vector<double> percents = norm_model::IntegerDistribution(
        means[0] - means[1], differenceSd, kZantLowestSpanDiff, kZantHighestSpanDiff);
    // percents has one entry per difference from kZantLowestSpanDiff up, matching the table's
    // offset.
    for (std::size_t i = 0; i < percents.size(); ++i) tables.spanDiffFreqs[ageGroup][i] = Rounded(percents[i], 2);
  }
}

}  // namespace

// Counts the slots that IsCompositeMember accepts.
int32_t ZantCompositeMemberCount(int32_t composite) {
  int32_t count = 0;
  for (int32_t slot : kZantSubtestSlots) count += IsCompositeMember(composite, slot) ? 1 : 0;
  return count;
}

ZantSyntheticNorms BuildZantSyntheticNorms() {
  ZantSyntheticNorms norms;
  FillSubtests(norms.tables);
  FillComposites(norms);
  FillCompositeDifferences(norms.tables);
  FillSubtestComparisons(norms.tables);
  FillDigitSymbolCuts(norms.tables);
  FillSpans(norms.tables);
  return norms;
}
