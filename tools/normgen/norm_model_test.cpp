/*
 * Checks the model functions and both batteries' built tables against the properties the model
 * promises. The normal functions must match known values, and composites must centre on 100 with
 * SD 15 and stay within 40 to 155. Raw-to-scaled tables must never fall as raw scores rise, and
 * SEMs must shrink as reliability grows. Base-rate tables must start at 100 and fall, and Rounded
 * must never return -0. Most checks test order or a tolerance rather than exact table values, so
 * changed parameters pass as long as the shape holds.
 */
#include "norm_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "mox_synthetic_norms.h"
#include "zant_synthetic_norms.h"

namespace {

using namespace norm_model;

TEST(NormModel, NormalDistribution) {
  EXPECT_NEAR(NormalCdf(0.0), 0.5, 1e-12);
  // These quantiles are checked to six decimals, a precision the bisection must reach.
  EXPECT_NEAR(NormalQuantile(0.975), 1.959964, 1e-6);
  EXPECT_NEAR(NormalQuantile(0.05), -1.644854, 1e-6);
  EXPECT_NEAR(CompositePercentile(115), 84.13, 0.01);
  // With one comparison there is no correction, only the 0.975 quantile.
  EXPECT_NEAR(CorrectedZ(0.05, 1), 1.96, 0.001);
}

TEST(NormModel, CompositeScoresHaveMeanHundredAndSdFifteen) {
  for (int32_t k : {2, 3, 5, 6, 11}) {
    // A sum of 10k means k scores of 10, so it must give exactly 100.
    EXPECT_EQ(CompositeScore(10 * k, k), 100) << k;
    const double sd = SumSd(k);
    // Rounding the sum to an integer allows one point of slack around 115 and 85.
    EXPECT_NEAR(CompositeScore(static_cast<int32_t>(std::lround(10 * k + sd)), k), 115, 1) << k;
    EXPECT_NEAR(CompositeScore(static_cast<int32_t>(std::lround(10 * k - sd)), k), 85, 1) << k;
    // Sums run from k (all 1s) to 19k (all 19s).
    for (int32_t sum = k; sum <= 19 * k; ++sum) {
      const int32_t score = CompositeScore(sum, k);
      EXPECT_GE(score, kLowestComposite);
      EXPECT_LE(score, kHighestComposite);
      EXPECT_LE(CompositeScore(sum - 1, k), score) << "rises with the sum";
    }
  }
}

TEST(NormModel, RawToScaledTablesRiseWithinEveryAgeBand) {
  const ZantSyntheticNorms norms = BuildZantSyntheticNorms();
  for (int32_t slot : kZantSubtestSlots) {
    const auto& rows = norms.tables.subtestNorms[slot];
    for (std::size_t raw = 1; raw < rows.size(); ++raw) {
      for (int32_t ageGroup = 0; ageGroup < 13; ++ageGroup) {
        EXPECT_LE(rows[raw - 1].scaled[ageGroup], rows[raw].scaled[ageGroup]) << slot << " " << raw;
      }
      EXPECT_LE(rows[raw - 1].reference, rows[raw].reference);
    }
    // Every table spans most of the scale in the reference group.
    EXPECT_LE(rows.front().reference, 2) << slot;
    EXPECT_GE(rows.back().reference, 17) << slot;
  }
}

TEST(NormModel, MemoryTablesRiseAndFallWhereTheyShould) {
  const MoxSyntheticNorms norms = BuildMoxSyntheticNorms();
  const MoxNorms& t = norms.tables;
  // Raw-to-scaled tables (and the percentage tables) rise with the raw score in every band.
  std::vector<const std::vector<ScaledScoreRow>*> tables;
  for (const auto& rows : t.primaryNorms) tables.push_back(&rows);
  for (const auto& rows : t.auditoryNorms) tables.push_back(&rows);
  for (const auto& rows : t.supplementalNorms) tables.push_back(&rows);
  for (std::size_t table = 0; table < tables.size(); ++table) {
    const auto& rows = *tables[table];
    for (std::size_t raw = 1; raw < rows.size(); ++raw) {
      for (int32_t ageGroup = 0; ageGroup < 13; ++ageGroup) {
        EXPECT_LE(rows[raw - 1].scaled[ageGroup], rows[raw].scaled[ageGroup]) << table << " " << raw;
      }
      EXPECT_LE(rows[raw - 1].reference, rows[raw].reference) << table << " " << raw;
    }
  }
  // Percentiles rise with the composite's value.
  for (const auto& percentiles : t.compositePercentiles) {
    for (std::size_t value = 1; value < percentiles.size(); ++value) {
      // A pair is skipped when its lower entry is missing; present values must lie within 1 to 99.
      if (IsMissing(percentiles[value - 1])) continue;
      EXPECT_LE(percentiles[value - 1], percentiles[value]);
      EXPECT_GE(percentiles[value], 1);
      EXPECT_LE(percentiles[value], 99);
    }
  }
  for (int32_t ability = 0; ability < kMoxAbilityCount; ++ability) {
    for (int32_t index = 0; index < kMoxIndexCount; ++index) {
      // Fewer people reach larger discrepancies; the simple difference spreads wider.
      for (int32_t column = 1; column < kMoxAbilityMemoryCutCount; ++column) {
        // Each column's cut must be no larger than the one before it.
        EXPECT_GE(t.predictedCuts[ability][index][column - 1], t.predictedCuts[ability][index][column]);
      }
      // For r 0.55 the simple SD is 15 sqrt(0.9), about 14.23, against the predicted 15
      // sqrt(0.6975), about 12.53.
      EXPECT_GT(t.simpleCuts[ability][index][0], t.predictedCuts[ability][index][0]);
      for (int32_t ageGroup = 0; ageGroup < 13; ++ageGroup) {
        // Level 0 (.01) needs a larger difference than level 1 (.05).
        EXPECT_GT(t.predictedSigs[ability][index][ageGroup][0], t.predictedSigs[ability][index][ageGroup][1]);
        // The predicted value weights SEM_A^2 by r^2 < 1, so the simple critical value is larger.
        EXPECT_GT(t.simpleSigs[ability][index][ageGroup][1], t.predictedSigs[ability][index][ageGroup][1]);
      }
    }
  }
  // Index differences: everyone differs by 0 or more, fewer by more.
  for (const auto& freqs : t.indexPairFreqs) {
    // Entry d is the percentage with |difference| >= d, and entry 0 covers everyone.
    EXPECT_DOUBLE_EQ(freqs[0], 100.0);
    for (std::size_t d = 1; d < freqs.size(); ++d) EXPECT_LE(freqs[d], freqs[d - 1]);
  }
}

TEST(NormModel, ScaledScoresAreNormalWithMeanTenAndSdThree) {
  // The raw scores' own distribution, pushed through a table, gives back mean 10 and SD 3.
  const RawScoreModel model{0, 66, 0.53, 0.155, AbilityKind::kKnowledge};
  for (int32_t ageGroup : {0, 6, 12}) {
    const double mean = RawMean(model, ageGroup);
    const double sd = RawSd(model);
    double total = 0.0, squares = 0.0, weight = 0.0;
    for (int32_t raw = model.minRaw; raw <= model.maxRaw; ++raw) {
      // Each integer raw score gets the mass of the band's normal; the tails beyond 0 and 66 are
      // left out, so the sums are divided by weight.
      const double p = NormalCdf((raw + 0.5 - mean) / sd) - NormalCdf((raw - 0.5 - mean) / sd);
      const double scaled = ScaledScore(model, raw, ageGroup);
      total += p * scaled;
      squares += p * scaled * scaled;
      weight += p;
    }
    const double scaledMean = total / weight;
    // The 0.3 tolerance absorbs rounding to integers and clamping at 1 and 19.
    EXPECT_NEAR(scaledMean, 10.0, 0.3) << ageGroup;
    EXPECT_NEAR(std::sqrt(squares / weight - scaledMean * scaledMean), 3.0, 0.3) << ageGroup;
  }
}

TEST(NormModel, ReliableScoresHaveSmallErrorsAndCompositesSmallerStill) {
  // 3 sqrt(0.09) = 0.9.
  EXPECT_NEAR(ScaledSem(0.91), 0.9, 1e-9);
  EXPECT_LT(ScaledSem(0.93), ScaledSem(0.70));
  // Eleven subtests with SEM 1 make a composite far more reliable than any of them.
  const double sem = CompositeSem(std::vector<double>(11, 1.0));
  EXPECT_GT(sem, 1.5);
  EXPECT_LT(sem, 3.0);
}

TEST(NormModel, BaseRates) {
  const std::vector<double> percents = IntegerDistribution(1.5, 1.6, -6, 7);
  // The end values take the tails, so the percents must sum to 100.
  EXPECT_NEAR(std::accumulate(percents.begin(), percents.end(), 0.0), 100.0, 1e-9);
  EXPECT_DOUBLE_EQ(PercentAtLeastAbsolute(0, 9.0), 100.0);
  EXPECT_NEAR(PercentAtLeastAbsolute(1, 9.0), 100.0 * 2 * (1 - NormalCdf(0.5 / 9.0)), 1e-9);
  for (int32_t k : {5, 14}) {
    const std::vector<double> scatter = ScatterAtLeast(k);
    // Scatter values 0 to 18 give 19 entries.
    ASSERT_EQ(scatter.size(), 19u);
    EXPECT_DOUBLE_EQ(scatter[0], 100.0);
    for (std::size_t s = 1; s < scatter.size(); ++s) EXPECT_LE(scatter[s], scatter[s - 1]) << k << " " << s;
  }
  // More subtests spread wider.
  EXPECT_GT(ScatterAtLeast(14)[8], ScatterAtLeast(5)[8]);
  // The cut reached by only 1 % must exceed the one reached by 25 %.
  EXPECT_GT(MeanDifferenceCut(6, 1), MeanDifferenceCut(6, 25));
}

TEST(NormModel, RoundedNeverGivesNegativeZero) {
  // -0.001 rounds to zero, and signbit must be clear.
  EXPECT_FALSE(std::signbit(Rounded(-0.001, 2)));
  EXPECT_DOUBLE_EQ(Rounded(2.345678, 2), 2.35);
}

}  // namespace
