#include "mox_synthetic_norms.h"

#include <algorithm>
#include <cmath>

#include "composite_pair_tables.h"
#include "norm_file_writer.h"
#include "norm_model.h"
#include "sum_norm_records.h"
#include "norms/percentile_word.h"
#include "scaled_score_rows.h"
#include "zant_synthetic_norms.h"

namespace {

using norm_model::AbilityKind;
using norm_model::RawScoreModel;
using norm_model::Rounded;

// Raw-score parameters (point 3 of the model) and reliability (point 5) of a score.
struct ScoreModel {
  double meanShare;
  double sdShare;
  AbilityKind kind;
  double reliability;
};

constexpr AbilityKind kMemory = AbilityKind::kMemory;
constexpr AbilityKind kReasoning = AbilityKind::kReasoning;
constexpr AbilityKind kKnowledge = AbilityKind::kKnowledge;

// By MoxPrimarySubtest. Letter-Number Sequencing is scored on the ZANT-III
// table; only its reliability is used here, for its SEM and critical values.
constexpr ScoreModel kPrimaryModels[kMoxPrimaryCount] = {
    {0.55, 0.16, kMemory, 0.88},  // Logical Memory I
    {0.75, 0.10, kMemory, 0.74},  // Faces I
    {0.55, 0.22, kMemory, 0.83},  // Verbal Paired Associates I
    {0.60, 0.17, kMemory, 0.81},  // Family Pictures I
    {0.52, 0.16, kMemory, 0.82},  // Letter-Number Sequencing
    {0.50, 0.11, kMemory, 0.80},  // Spatial Span
    {0.50, 0.20, kMemory, 0.84},  // Logical Memory II
    {0.76, 0.10, kMemory, 0.73},  // Faces II
    {0.80, 0.22, kMemory, 0.73},  // Verbal Paired Associates II
    {0.58, 0.17, kMemory, 0.80},  // Family Pictures II
    {0.80, 0.10, kMemory, 0.74},  // Auditory Recognition Delayed
};

// By MoxAuditoryScore; learning slopes centre a little above no change.
constexpr ScoreModel kAuditoryModels[kMoxAuditoryCount] = {
    {0.50, 0.16, kMemory, 0.83}, {0.58, 0.08, kMemory, 0.60}, {0.30, 0.22, kMemory, 0.70},
    {0.72, 0.12, kMemory, 0.60}, {0.82, 0.15, kMemory, 0.70}, {0.88, 0.12, kMemory, 0.70},
};

// By MoxSupplementalScore. The digit-span total is scored on the ZANT-III
// table; only its reliability is used here.
constexpr ScoreModel kSupplementalModels[kMoxSupplementalCount] = {
    {0.90, 0.08, kKnowledge, 0.70},  // 0 Information and Orientation (percentages)
    {0.60, 0.15, kMemory, 0.75},     // 1 Logical Memory I thematic
    {0.55, 0.16, kMemory, 0.70},     // 2 Word Lists I first trial
    {0.62, 0.13, kMemory, 0.85},     // 3 Word Lists I total
    {0.60, 0.10, kMemory, 0.60},     // 4 Word Lists I learning slope
    {0.50, 0.10, kMemory, 0.60},     // 5 contrast 1
    {0.56, 0.10, kMemory, 0.60},     // 6 contrast 2
    {0.80, 0.12, kMemory, 0.82},     // 7 Visual Reproduction I recall
    {0.50, 0.14, kMemory, 0.72},     // 8 Spatial Span forward
    {0.47, 0.14, kMemory, 0.74},     // 9 Spatial Span backward
    {0.65, 0.17, kReasoning, 0.80},  // 10 Mental Control
    {0.52, 0.155, kMemory, 0.87},    // 11 Digit Span
    {0.55, 0.20, kMemory, 0.72},     // 12 Logical Memory II thematic
    {0.97, 0.06, kMemory, 0.60},     // 13 Faces percent retention
    {0.85, 0.15, kMemory, 0.60},     // 14 Family Pictures percent retention
    {0.65, 0.22, kMemory, 0.75},     // 15 Word Lists II recall
    {0.90, 0.08, kMemory, 0.70},     // 16 Word Lists II recognition
    {0.78, 0.20, kMemory, 0.60},     // 17 Word Lists percent retention
    {0.60, 0.20, kMemory, 0.80},     // 18 Visual Reproduction II recall
    {0.88, 0.08, kMemory, 0.70},     // 19 Visual Reproduction II recognition
    {0.93, 0.06, kReasoning, 0.75},  // 20 Visual Reproduction copy
    {0.85, 0.15, kMemory, 0.70},     // 21 discrimination (percentages)
    {0.75, 0.20, kMemory, 0.60},     // 22 Visual Reproduction percent retention
};

// Correlation of each ability composite (VIQ, PIQ, FSIQ) with a memory index,
// and how much closer Working Memory is to every one of them.
constexpr double kAbilityCorrelations[kMoxAbilityCount] = {0.55, 0.50, 0.60};
constexpr double kWorkingMemoryExtraCorrelation = 0.10;
constexpr int32_t kWorkingMemoryIndex = 7;
// The share of the sample whose discrepancy reaches each cut point, in %, by column.
constexpr double kCutPercents[kMoxAbilityMemoryCutCount] = {1, 2, 3, 4, 5, 10, 15, 20, 25};
// Percentiles of the process composites are kept within these.
constexpr int32_t kLowestPercentile = 1;
constexpr int32_t kHighestPercentile = 99;

RawScoreModel RawModelOf(const MoxRawScoreInfo& range, const ScoreModel& model) {
  return {range.minRaw, range.maxRaw, model.meanShare, model.sdShare, model.kind};
}

// Cumulative proportions of a raw score in place of scaled scores (point 10);
// the table keeps them as whole percentages.
void FillPercentageTable(int32_t score, MoxSyntheticNorms& norms) {
  const MoxRawScoreInfo& range = kMoxSupplementalScores[score];
  const RawScoreModel model = RawModelOf(range, kSupplementalModels[score]);
  auto& proportions = norms.proportions[score];
  auto& rows = norms.tables.supplementalNorms[score];
  rows.assign(static_cast<std::size_t>(range.maxRaw - range.minRaw) + 1, ScaledScoreRow());
  proportions.assign(rows.size(), {});
  for (int32_t raw = range.minRaw; raw <= range.maxRaw; ++raw) {
    const std::size_t row = static_cast<std::size_t>(raw - range.minRaw);
    for (int32_t column = 0; column <= kAgeGroupCount; ++column) {
      // The last column is the reference group's.
      const int32_t ageGroup = column < kAgeGroupCount ? column : -1;
      const double atOrBelow = raw == range.maxRaw ? 1.0
                                                   : norm_model::NormalCdf((raw + 0.5 - norm_model::RawMean(model, ageGroup)) /
                                                                           norm_model::RawSd(model));
      const double proportion = Rounded(atOrBelow, 2);
      proportions[row][column] = proportion;
      const int32_t percent = static_cast<int32_t>(std::lround(proportion * 100.0));
      if (column < kAgeGroupCount) rows[row].scaled[column] = percent;
      else rows[row].reference = percent;
    }
  }
}

void FillRawToScaledTables(MoxSyntheticNorms& norms) {
  MoxNorms& tables = norms.tables;
  for (int32_t subtest = 0; subtest < kMoxPrimaryCount; ++subtest) {
    if (subtest == kMoxPrimaryLetterNumber) continue;
    FillScaledScoreRows(RawModelOf(kMoxPrimarySubtests[subtest], kPrimaryModels[subtest]),
                        tables.primaryNorms[subtest]);
  }
  for (int32_t score = 0; score < kMoxAuditoryCount; ++score) {
    FillScaledScoreRows(RawModelOf(kMoxAuditoryScores[score], kAuditoryModels[score]), tables.auditoryNorms[score]);
  }
  for (int32_t score = 0; score < kMoxSupplementalCount; ++score) {
    if (score == kMoxSupplementalDigitSpan) continue;
    if (score == kMoxSupplementalInformation || score == kMoxSupplementalDiscrimination) {
      FillPercentageTable(score, norms);
    } else {
      FillScaledScoreRows(RawModelOf(kMoxSupplementalScores[score], kSupplementalModels[score]),
                          tables.supplementalNorms[score]);
    }
  }
}

void FillSems(MoxNorms& tables) {
  for (int32_t subtest = 0; subtest < kMoxPrimaryCount; ++subtest) {
    tables.primarySems[subtest] = norm_model::ScaledSemsByAgeGroup(kPrimaryModels[subtest].reliability);
  }
  for (int32_t index = 0; index < kMoxIndexCount; ++index) {
    for (int32_t ageGroup = 0; ageGroup < kAgeGroupCount; ++ageGroup) {
      std::vector<double> memberSems;
      for (int32_t subtest = 0; subtest < kMoxPrimaryCount; ++subtest) {
        if (kMoxIndexes[index].members & (1u << subtest)) memberSems.push_back(tables.primarySems[subtest][ageGroup]);
      }
      tables.indexSems[index][ageGroup] = Rounded(norm_model::CompositeSem(memberSems), 2);
    }
  }
}

void FillIndexes(MoxSyntheticNorms& norms) {
  MoxNorms& tables = norms.tables;
  for (int32_t index = 0; index < kMoxIndexCount; ++index) {
    const int32_t members = MoxIndexMemberCount(index);
    const int32_t maxSum = kMoxIndexes[index].maxSum;
    const double sem = norm_model::AverageOverAgeGroups(tables.indexSems[index]);
    norms.lowestSums[index] = members;
    FillSumNormRecords(
        members, maxSum, sem,
        [](std::string_view word) { return NormalizeQualifiedPercentileWord(word, kMoxNormTextLength); },
        tables.indexNorms[index], norms.percentileWords[index]);
  }
}

int32_t PercentileAtOrBelow(int32_t value, double mean, double sd) {
  const double percent = 100.0 * norm_model::NormalCdf((value + 0.5 - mean) / sd);
  return std::clamp(static_cast<int32_t>(std::lround(percent)), kLowestPercentile, kHighestPercentile);
}

// Point 12: the first three composites are sums of two scaled scores; Retrieval
// is s10 - (s6 + s8) / 2 of three.
void FillCompositePercentiles(MoxNorms& tables) {
  const double rho = norm_model::kSubtestCorrelation;
  const double retrievalSd = 3.0 * std::sqrt(1.0 + (2.0 + 2.0 * rho) / 4.0 - 2.0 * rho);
  for (int32_t composite = 0; composite < kMoxAuditoryCompositeCount; ++composite) {
    const MoxCompositeInfo& range = kMoxAuditoryComposites[composite];
    const bool retrieval = composite == kMoxRetrievalComposite;
    const int32_t lowest = retrieval ? range.minValue : kMoxLowestProcessSum;
    auto& percentiles = tables.compositePercentiles[composite];
    percentiles.assign(static_cast<std::size_t>(range.maxValue - range.minValue) + 1, MISSING);
    for (int32_t value = lowest; value <= range.maxValue; ++value) {
      percentiles[value - range.minValue] =
          retrieval ? PercentileAtOrBelow(value, 0.0, retrievalSd) : PercentileAtOrBelow(value, 20.0, norm_model::SumSd(2));
    }
  }
}

void FillIndexPairs(MoxNorms& tables) {
  for (int32_t pair = 0; pair < kMoxIndexPairCount; ++pair) {
    const MoxIndexPairInfo& indexes = kMoxIndexPairs[pair];
    FillCompositePairTables(tables.indexSems[indexes.first], tables.indexSems[indexes.second],
                            MoxIndexMemberCount(indexes.first), MoxIndexMemberCount(indexes.second),
                            tables.indexPairSigs[pair], tables.indexPairFreqs[pair]);
  }
}

// [lower][higher] the .15 value, [higher][lower] the .05 value; the diagonal stays MISSING.
template <class SquareTable>
void FillPairSigs(const std::vector<double>& sems, SquareTable& table) {
  for (std::size_t a = 0; a < sems.size(); ++a) {
    for (std::size_t b = 0; b < sems.size(); ++b) {
      if (a != b) {
        table[a][b] = norm_model::RoundedCriticalValue(sems[a], sems[b], a < b ? norm_model::kZ15 : norm_model::kZ05);
      }
    }
  }
}

void FillSubtestPairs(MoxNorms& tables) {
  std::vector<double> primarySems;
  for (const auto& sems : tables.primarySems) primarySems.push_back(norm_model::AverageOverAgeGroups(sems));
  FillPairSigs(primarySems, tables.primaryPairSigs);
  std::vector<double> combinedSems;
  for (const MoxCombinedSubtestInfo& entry : kMoxCombinedSubtests) {
    combinedSems.push_back(entry.primary ? primarySems[entry.score]
                                         : norm_model::AverageOverAgeGroups(norm_model::ScaledSemsByAgeGroup(
                                               kSupplementalModels[entry.score].reliability)));
  }
  FillPairSigs(combinedSems, tables.combinedPairSigs);
}

// Point 13: predicted indexes, critical values and base rates of both methods.
void FillAbilityMemory(MoxNorms& tables) {
  const ZantSyntheticNorms zant = BuildZantSyntheticNorms();
  for (int32_t ability = 0; ability < kMoxAbilityCount; ++ability) {
    // A MoxAbility is the number of its ZANT-III composite.
    const auto& abilitySems = zant.tables.compositeSems[ability];
    for (int32_t index = 0; index < kMoxIndexCount; ++index) {
      const double r = MoxAbilityMemoryCorrelation(ability, index);
      for (int32_t score = kMoxLowestPredictedAbility; score <= kMoxMaxAbilityScore; ++score) {
        tables.predictedIndexes[ability][index][score] = static_cast<int32_t>(std::lround(100.0 + r * (score - 100.0)));
      }
      for (int32_t ageGroup = 0; ageGroup < kAgeGroupCount; ++ageGroup) {
        const double semMemory = tables.indexSems[index][ageGroup];
        const double semAbility = abilitySems[ageGroup];
        auto& predicted = tables.predictedSigs[ability][index][ageGroup];
        auto& simple = tables.simpleSigs[ability][index][ageGroup];
        predicted[1] = norm_model::RoundedCriticalValue(semMemory, r * semAbility, norm_model::kZ05);
        predicted[0] = norm_model::RoundedCriticalValue(semMemory, r * semAbility, norm_model::kZ01);
        simple[1] = norm_model::RoundedCriticalValue(semMemory, semAbility, norm_model::kZ05);
        simple[0] = norm_model::RoundedCriticalValue(semMemory, semAbility, norm_model::kZ01);
      }
      const double predictedSd = 15.0 * std::sqrt(1.0 - r * r);
      const double simpleSd = norm_model::CompositeDifferenceSd(r);
      for (int32_t column = 0; column < kMoxAbilityMemoryCutCount; ++column) {
        const double z = norm_model::NormalQuantile(1.0 - kCutPercents[column] / 100.0);
        tables.predictedCuts[ability][index][column] = static_cast<int32_t>(std::lround(predictedSd * z));
        tables.simpleCuts[ability][index][column] = static_cast<int32_t>(std::lround(simpleSd * z));
      }
    }
  }
}

}  // namespace

int32_t MoxIndexMemberCount(int32_t index) {
  int32_t count = 0;
  for (int32_t subtest = 0; subtest < kMoxPrimaryCount; ++subtest) {
    count += (kMoxIndexes[index].members & (1u << subtest)) != 0 ? 1 : 0;
  }
  return count;
}

double MoxAbilityMemoryCorrelation(int32_t ability, int32_t index) {
  return kAbilityCorrelations[ability] + (index == kWorkingMemoryIndex ? kWorkingMemoryExtraCorrelation : 0.0);
}

MoxSyntheticNorms BuildMoxSyntheticNorms() {
  MoxSyntheticNorms norms;
  FillRawToScaledTables(norms);
  FillSems(norms.tables);
  FillIndexes(norms);
  FillCompositePercentiles(norms.tables);
  FillIndexPairs(norms.tables);
  FillSubtestPairs(norms.tables);
  FillAbilityMemory(norms.tables);
  return norms;
}
