/*
 * Computes every number of the synthetic norm model. It covers raw-score means by age band from
 * the age curves, raw-to-scaled conversion, SEMs and composite reliability, composite scores and
 * correlations, normal distribution functions, critical values and base rates. Everything is
 * closed-form or a fixed numeric procedure (bisection, a fixed z grid for scatter), so repeated
 * builds give identical files. Age groups are indexes 0 to 12 into the band table; RawMean and
 * ScaledScore also accept -1 for the reference group.
 */
#include "norm_model.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace norm_model {

namespace {

constexpr int32_t kAgeGroups = 13;
// The middle age of each band 16-17, 18-19, 20-24, ... 85-89 (ages in whole years).
constexpr std::array<double, kAgeGroups> kMiddleAges = {17.0, 19.0, 22.5, 27.5, 32.5, 40.0, 50.0,
                                                        60.0, 67.5, 72.5, 77.5, 82.5, 87.5};
// The reference group, ages 20 to 34.
constexpr std::array<int32_t, 3> kReferenceAgeGroups = {2, 3, 4};
// Each age curve is 0 at this age, and both branches of RiseAndDecline meet here.
constexpr double kCurveCentre = 27.0;

double Square(double x) { return x * x; }

// Before 27 an ability grows by `growth` SDs a year; after it, it falls by `decline` times the squared years.
double RiseAndDecline(double age, double growth, double decline) {
  // Age 17 with growth 0.04 gives -0.04 * 10 = -0.4 SD.
  if (age < kCurveCentre) return -growth * (kCurveCentre - age);
  // Reasoning at 87.5 gives -0.0005 * 60.5^2, about -1.83 SD.
  return -decline * Square(age - kCurveCentre);
}

// erfc keeps precision far into the tail, where 1 - NormalCdf would lose its digits.
double UpperTail(double z) { return 0.5 * std::erfc(z / std::sqrt(2.0)); }

}  // namespace

double AgeEffect(AbilityKind kind, double age) {
  switch (kind) {
    case AbilityKind::kKnowledge:
      // At 87.5 the tanh part is about 0.50 and the decline after 60 is 0.0006 * 27.5^2, about
      // 0.45, so knowledge ends near +0.05 SD.
      return 0.5 * std::tanh((age - kCurveCentre) / 15.0) - 0.0006 * Square(std::max(0.0, age - 60.0));
    case AbilityKind::kReasoning: return RiseAndDecline(age, 0.04, 0.0005);
    case AbilityKind::kMemory: return RiseAndDecline(age, 0.03, 0.0004);
    case AbilityKind::kSpeed: return RiseAndDecline(age, 0.02, 0.0006);
  }
  return 0.0;
}

// Indexes outside 0 to 12 are clamped to the end bands, so RawMean must handle -1 before it gets
// here.
double MiddleAge(int32_t ageGroup) { return kMiddleAges[std::clamp(ageGroup, 0, kAgeGroups - 1)]; }

double RawMean(const RawScoreModel& model, int32_t ageGroup) {
  if (ageGroup < 0) {
    double total = 0.0;
    // Recurses with each reference band (20-24, 25-29, 30-34) and takes the plain mean of the
    // three.
    for (int32_t group : kReferenceAgeGroups) total += RawMean(model, group);
    return total / kReferenceAgeGroups.size();
  }
  const double span = model.maxRaw - model.minRaw;
  // Range 0 to 66, p 0.53, s 0.155, knowledge at age 50: effect 0.456, mean 66 * (0.53 + 0.0706),
  // about 39.6.
  return model.minRaw + span * (model.meanShare + model.sdShare * AgeEffect(model.kind, MiddleAge(ageGroup)));
}

// The SD is the same in every band; only the mean moves with age.
double RawSd(const RawScoreModel& model) { return (model.maxRaw - model.minRaw) * model.sdShare; }

int32_t ScaledScore(const RawScoreModel& model, int32_t rawScore, int32_t ageGroup) {
  const double z = (rawScore - RawMean(model, ageGroup)) / RawSd(model);
  // z 0.5 gives 11.5, which lround takes to 12; extreme raw scores share the clamped ends 1 and
  // 19.
  return std::clamp(static_cast<int32_t>(std::lround(10.0 + 3.0 * z)), kLowestScaled, kHighestScaled);
}

int32_t RawScoreAtProportion(const RawScoreModel& model, double proportion, int32_t ageGroup) {
  const double raw = RawMean(model, ageGroup) + RawSd(model) * NormalQuantile(proportion);
  // Proportions near 0 or 1 give extreme raw values, which the clamp pulls back to minRaw or
  // maxRaw.
  return std::clamp(static_cast<int32_t>(std::lround(raw)), model.minRaw, model.maxRaw);
}

double ReliabilityAt(double middleReliability, int32_t ageGroup) {
  // Linear in the group index: group 0 is 0.0125 below group 6 and group 12 is 0.0125 above it,
  // capped at 0.98.
  return std::min(0.98, middleReliability + 0.025 * (ageGroup - 6) / 12.0);
}

double ScaledSem(double reliability) { return 3.0 * std::sqrt(1.0 - reliability); }

std::array<double, kAgeGroups> ScaledSemsByAgeGroup(double middleReliability) {
  std::array<double, kAgeGroups> sems{};
  for (int32_t ageGroup = 0; ageGroup < kAgeGroups; ++ageGroup) {
    // Rounded here so that later critical values use the same two-decimal SEMs that are written
    // out.
    sems[ageGroup] = Rounded(ScaledSem(ReliabilityAt(middleReliability, ageGroup)), 2);
  }
  return sems;
}

double CompositeSem(const std::vector<double>& memberSems) {
  double errorVariance = 0.0;
  for (double sem : memberSems) errorVariance += Square(sem);
  // Eleven SEMs of 1: SumSd(11) is about 23.33, the error variance is 11, reliability is 0.980 and
  // the SEM is about 2.13.
  const double reliability = 1.0 - errorVariance / Square(SumSd(static_cast<int32_t>(memberSems.size())));
  return 15.0 * std::sqrt(1.0 - reliability);
}

double SumSd(int32_t memberCount) {
  const double k = memberCount;
  // For k = 3 this gives 3 sqrt(3 + 6 * 0.45), about 7.16.
  return 3.0 * std::sqrt(k + k * (k - 1.0) * kSubtestCorrelation);
}

int32_t CompositeScore(int32_t sum, int32_t memberCount) {
  // A sum of 36 over 3 members gives 100 + 90 / 7.16, which is 112.57 and rounds to 113.
  const double score = 100.0 + 15.0 * (sum - 10.0 * memberCount) / SumSd(memberCount);
  return std::clamp(static_cast<int32_t>(std::lround(score)), kLowestComposite, kHighestComposite);
}

double CompositeCorrelation(int32_t ka, int32_t kb) {
  const double rho = kSubtestCorrelation;
  const double a = ka;
  const double b = kb;
  // The covariance of the sums over the product of their SDs; the factor 9 cancels, and a = b = 1
  // gives rho itself.
  return a * b * rho / std::sqrt(a * (1.0 + (a - 1.0) * rho) * b * (1.0 + (b - 1.0) * rho));
}

// Correlation 0.6 gives 15 sqrt(0.8), about 13.42.
double CompositeDifferenceSd(double correlation) { return 15.0 * std::sqrt(2.0 * (1.0 - correlation)); }

double NormalCdf(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

double NormalQuantile(double p) {
  // Bisection: slow but exact enough and the same on every machine.
  double low = -40.0;
  double high = 40.0;
  // 200 halvings shrink the 80-wide bracket below double precision.
  for (int i = 0; i < 200; ++i) {
    // The ternary picks which bound to overwrite, keeping the half whose CDF brackets p.
    const double middle = 0.5 * (low + high);
    (NormalCdf(middle) < p ? low : high) = middle;
  }
  return 0.5 * (low + high);
}

double CompositePercentile(int32_t score) { return 100.0 * NormalCdf((score - 100.0) / 15.0); }

double DifferenceCriticalValue(double semA, double semB, double z) { return z * std::sqrt(semA * semA + semB * semB); }

double RoundedCriticalValue(double semA, double semB, double z) {
  return Rounded(DifferenceCriticalValue(semA, semB, z), 2);
}

double AverageOverAgeGroups(const std::array<double, kAgeGroups>& values) {
  double total = 0.0;
  for (double value : values) total += value;
  return total / kAgeGroups;
}

double CorrectedZ(double level, int32_t comparisons) {
  // Level .05 over 5 comparisons takes the quantile of 0.995, about 2.576.
  return NormalQuantile(1.0 - level / (2.0 * comparisons));
}

double PercentAtLeastAbsolute(int32_t d, double sd) {
  if (d <= 0) return 100.0;
  // |D| >= d for an integer difference is |X| >= d - 0.5 over both tails: d 1 with SD 9 gives
  // about 95.6.
  return 200.0 * UpperTail((d - 0.5) / sd);
}

std::vector<double> IntegerDistribution(double mean, double sd, int32_t lowest, int32_t highest) {
  std::vector<double> percents;
  for (int32_t v = lowest; v <= highest; ++v) {
    // The end values absorb the tails, so the percents sum to 100.
    const double upper = v == highest ? 1.0 : NormalCdf((v + 0.5 - mean) / sd);
    const double lower = v == lowest ? 0.0 : NormalCdf((v - 0.5 - mean) / sd);
    percents.push_back(100.0 * (upper - lower));
  }
  return percents;
}

std::vector<double> ScatterAtLeast(int32_t memberCount) {
  // Given the common factor Z, the k scores are independent: x = 10 + 3 (sqrt(rho) Z + sqrt(1 - rho) E).
  // P(range <= w | Z) = sum over the lowest value lo of
  //   P(all in [lo, lo + w]) - P(all in [lo + 1, lo + w]).
  constexpr int32_t kMaxScatter = kHighestScaled - kLowestScaled;
  constexpr double kStep = 0.01;
  // 3 sqrt(0.45), about 2.01, is the shared part and 3 sqrt(0.55), about 2.22, the own part; their
  // squares add to 9.
  const double commonSd = 3.0 * std::sqrt(kSubtestCorrelation);
  const double ownSd = 3.0 * std::sqrt(1.0 - kSubtestCorrelation);
  std::vector<double> rangeAtMost(kMaxScatter + 1, 0.0);
  double totalWeight = 0.0;
  // Midpoint rule with unnormalised normal weights; the later division by totalWeight normalises
  // the result.
  for (double z = -8.0 + kStep / 2; z < 8.0; z += kStep) {
    const double weight = std::exp(-0.5 * z * z);
    totalWeight += weight;
    const double mean = 10.0 + commonSd * z;
    // cdf[v]: probability of a reported score of v or less, v = 0 .. 19.
    std::array<double, kHighestScaled + 1> cdf{};
    for (int32_t v = kLowestScaled; v <= kHighestScaled; ++v) {
      // cdf[0] stays 0 and serves as cdf[lo - 1] when lo is 1; the top value takes the whole upper
      // tail.
      cdf[v] = v == kHighestScaled ? 1.0 : NormalCdf((v + 0.5 - mean) / ownSd);
    }
    for (int32_t w = 0; w <= kMaxScatter; ++w) {
      double probability = 0.0;
      for (int32_t lo = kLowestScaled; lo <= kHighestScaled; ++lo) {
        const int32_t hi = std::min(lo + w, kHighestScaled);
        // Each set of scores is counted once, under its lowest value, by subtracting the sets with
        // no score at lo.
        probability += std::pow(cdf[hi] - cdf[lo - 1], memberCount) - std::pow(cdf[hi] - cdf[lo], memberCount);
      }
      rangeAtMost[w] += weight * probability;
    }
  }
  std::vector<double> atLeast(kMaxScatter + 1, 100.0);
  for (int32_t s = 1; s <= kMaxScatter; ++s) {
    // Scatter of at least s means range of at most s - 1 fails; the clamp guards against small
    // numeric overshoot.
    atLeast[s] = std::clamp(100.0 * (1.0 - rangeAtMost[s - 1] / totalWeight), 0.0, 100.0);
  }
  return atLeast;
}

double MeanDifferenceCut(int32_t memberCount, double percent) {
  const double k = memberCount;
  // Variance of a score minus its group's mean, which includes the score itself; k = 6 gives SD
  // about 2.03.
  const double sd = 3.0 * std::sqrt((k - 1.0) * (1.0 - kSubtestCorrelation) / k);
  // Two-sided: 5 % uses the 0.975 quantile, giving 1.96 * 2.03, about 3.98.
  return sd * NormalQuantile(1.0 - percent / 200.0);
}

double Rounded(double value, int places) {
  const double factor = std::pow(10.0, places);
  // Adding 0.0 turns the -0.0 that small negatives round to into +0.0.
  return std::round(value * factor) / factor + 0.0;
}

}  // namespace norm_model
