#pragma once

// The psychometric model behind TORVA's synthetic norm files.
//
// The norms that TORVA ships are made up. They follow this model so that the
// scores, reports and tests built on them look like real ones and agree with
// one another; they describe no real population and are not for clinical use.
//
//  1. Scores. In every age band, scaled scores are normal with mean 10 and
//     SD 3, reported as integers 1 to 19. Composite scores (IQ and index
//     scores) are normal with mean 100 and SD 15, reported as integers 40 to 155.
//  2. Correlations. Any two scaled scores of different subtests correlate
//     kSubtestCorrelation (0.45). Composites built from different subtests
//     correlate as sums of such scores do. The two longest digit spans
//     correlate kSpanCorrelation (0.50).
//  3. Raw scores. In an age band, a raw score is normal with mean
//     max * (p + s * g(age)) and SD max * s: max is the largest raw score,
//     p the mean share of max at age 27, s the SD as a share of max, and g the
//     age curve of the score's kind, in SDs, at the middle age of the band.
//     A raw score maps to round(10 + 3 z), kept within 1 to 19, z being its
//     standard score in the band; so each table rises with the raw score. The
//     reference group is ages 20 to 34: the mean of the bands 20-24, 25-29 and
//     30-34.
//  4. Age curves, all 0 at age 27: knowledge rises to middle age and eases
//     after 60; reasoning, memory and speed rise until 27 and then fall with the
//     square of the years past 27 (speed fastest, memory slowest).
//  5. Reliability. Each subtest has a stated reliability r in the middle age
//     band (45-54), 0.0125 lower in the youngest band and 0.0125 higher in
//     the oldest, linear between, at most 0.98; SEM = 3 sqrt(1 - r). A
//     composite's reliability is 1 - (sum of its members' squared SEMs) /
//     (variance of their sum), and its SEM is 15 sqrt(1 - reliability).
//  6. Composite scores of a sum of k scaled scores: 100 + 15 (sum - 10 k) /
//     SD(sum), SD(sum) = 3 sqrt(k + k (k - 1) 0.45). Percentiles are those of
//     the normal distribution. Intervals are the score plus and minus z times
//     the composite's SEM averaged over the age bands (z 1.645 for 90 %, 1.96
//     for 95 %).
//  7. Critical values of a difference between two scores are z times the
//     square root of the sum of their squared SEMs (z 1.44 at .15, 1.96 at
//     .05). For a subtest against the mean of a group of k subtests, the error
//     variance is SEM_i^2 (1 - 2/k) + (sum of the group's SEM^2) / k^2, and z
//     is corrected for the k comparisons (Bonferroni: the two-sided z of the
//     level divided by k).
//  8. Base rates come from the correlations of point 2: differences between
//     two composites, between a subtest and its group's mean, the scatter
//     (highest minus lowest) of a group, and the span difference are all
//     computed from the normal model, with a continuity correction of half a
//     point where scores are integers.
//
//  The memory battery (MOX-III) follows the same points, and these:
//  9. Its primary subtests, auditory process scores and supplemental scores
//     have raw-to-scaled tables by point 3 over their whole range, negative
//     values included (learning slopes and contrasts). Information and
//     Orientation and the Visual Reproduction discrimination give, in place
//     of scaled scores, the cumulative proportion of the band at or below each
//     raw score (the normal of point 3 with half a point's continuity, 1 at
//     the top score), to two decimals; their tables keep whole percentages.
// 10. Index scores are composites of the primary subtests they sum (point 6),
//     with SEMs by point 5, critical values of index pairs and of pairs of
//     subtests by point 7 (the SEM of a score averaged over the age bands for
//     subtest pairs) and base rates of index differences by point 8.
// 11. The auditory process composites Single Trial Learning, Learning Slope
//     and Retention are sums of two scaled scores; Retrieval is
//     s10 - (s6 + s8) / 2 of three; all correlate as in point 2. A value's
//     percentile is the percentage of the sample at or below it (half a
//     point's continuity), rounded and kept within 1 to 99.
// 12. Ability and memory. An ability composite (the ZANT-III VIQ, PIQ or
//     FSIQ) correlates r with each memory index: 0.55, 0.50 and 0.60, and 0.10
//     more with Working Memory. The predicted index is 100 + r (A - 100),
//     rounded, for ability scores A of 40 to 155, so it rises with A. Critical
//     values (z 1.96 at .05, 2.576 at .01) are z sqrt(SEM_M^2 + r^2 SEM_A^2)
//     for the predicted difference and z sqrt(SEM_M^2 + SEM_A^2) for the
//     simple difference, SEM_A being the ZANT-III composite's by point 5.
//     Base-rate cut points are the discrepancy (ability side above memory)
//     reached by 1 ... 25 % of the sample: normal with SD 15 sqrt(1 - r^2)
//     (predicted) or 15 sqrt(2 (1 - r)) (simple), rounded.
//
// The parameters of each score (p, s, kind, r) are listed beside each
// battery's tables. Everything is computed, nothing is drawn at random: the
// same build writes the same files.

#include <array>
#include <cstdint>
#include <vector>

namespace norm_model {

inline constexpr double kSubtestCorrelation = 0.45;
inline constexpr double kSpanCorrelation = 0.50;
inline constexpr int32_t kLowestScaled = 1;
inline constexpr int32_t kHighestScaled = 19;
inline constexpr int32_t kLowestComposite = 40;
inline constexpr int32_t kHighestComposite = 155;
inline constexpr double kZ15 = 1.44;   // two-sided .15
inline constexpr double kZ05 = 1.96;   // two-sided .05
inline constexpr double kZ01 = 2.576;  // two-sided .01
inline constexpr double kZ90 = 1.645;  // 90 % interval
inline constexpr double kZ95 = 1.96;   // 95 % interval

// The kinds of ability, each with its own age curve.
enum class AbilityKind { kKnowledge, kReasoning, kMemory, kSpeed };

// How a raw score is distributed (point 3).
struct RawScoreModel {
  int32_t minRaw;
  int32_t maxRaw;
  double meanShare;  // p
  double sdShare;    // s
  AbilityKind kind;
};

// The age curve of a kind at an age in years, in SDs (point 4).
double AgeEffect(AbilityKind kind, double age);
// The middle age of an AgeGroup.
double MiddleAge(int32_t ageGroup);

// Mean and SD of a raw score in an AgeGroup, or of the reference group (ageGroup -1).
double RawMean(const RawScoreModel& model, int32_t ageGroup);
double RawSd(const RawScoreModel& model);
// The scaled score of a raw score in an AgeGroup, or of the reference group (ageGroup -1).
int32_t ScaledScore(const RawScoreModel& model, int32_t rawScore, int32_t ageGroup);
// The raw score at a cumulative proportion in an AgeGroup, rounded and kept in range.
int32_t RawScoreAtProportion(const RawScoreModel& model, double proportion, int32_t ageGroup);

// Reliability of a subtest at an AgeGroup (point 5) and the SEM of a scaled score.
double ReliabilityAt(double middleReliability, int32_t ageGroup);
double ScaledSem(double reliability);
// The SEMs of a subtest at the 13 AgeGroups, rounded to two decimals as the files give them.
std::array<double, 13> ScaledSemsByAgeGroup(double middleReliability);
// SEM of a composite of subtests with these SEMs (point 5).
double CompositeSem(const std::vector<double>& memberSems);

// Composite score of a sum of k scaled scores (point 6).
int32_t CompositeScore(int32_t sum, int32_t memberCount);
double SumSd(int32_t memberCount);
// Correlation of two composites of ka and kb different subtests.
double CompositeCorrelation(int32_t ka, int32_t kb);
// SD of the difference between two composite scores that correlate `correlation`.
double CompositeDifferenceSd(double correlation);

// The standard normal distribution and its inverse.
double NormalCdf(double z);
double NormalQuantile(double p);
// The percentage of scores at or below a composite score.
double CompositePercentile(int32_t score);

// The critical value of a difference between two scores with these SEMs (point 7).
double DifferenceCriticalValue(double semA, double semB, double z);
// The same, rounded to two decimals as the files give it.
double RoundedCriticalValue(double semA, double semB, double z);

// The mean of a value over the 13 age bands.
double AverageOverAgeGroups(const std::array<double, 13>& values);

// The two-sided z of a significance level shared by `comparisons` comparisons (Bonferroni).
double CorrectedZ(double level, int32_t comparisons);

// Percentage of |difference| >= d for an integer difference with this SD (point 8).
double PercentAtLeastAbsolute(int32_t d, double sd);
// Percentages of an integer score taking each value lowest..highest, the end
// values taking the tails (continuity-corrected normal).
std::vector<double> IntegerDistribution(double mean, double sd, int32_t lowest, int32_t highest);
// Percentage of groups of k equally correlated scaled scores whose scatter is
// at least s, for s = 0 to 18.
std::vector<double> ScatterAtLeast(int32_t memberCount);
// The |difference| between a subtest and the mean of its group of k reached by
// `percent` % of the sample.
double MeanDifferenceCut(int32_t memberCount, double percent);

// Rounds to `places` decimals; never gives -0.
double Rounded(double value, int places);

}  // namespace norm_model
