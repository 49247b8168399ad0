/*
 * Tests drive the ZANT comparison exports by name through K32Call and K32CallText on a case built
 * with zant_case_api. StartZantCase resets the case, SetRaw, SetScaled and ClearRaw change scores,
 * SetZantOption picks the rules, and LoadGeneratedZantNorms supplies the tables. Option 3 chooses
 * between the overall mean and the scale means. Options 5 and 6 choose the .05 or .15 critical
 * value for composite and subtest comparisons. Most expectations are recomputed here from the
 * scaled scores the case reports, so they follow whatever the norms give instead of fixed numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kestrin_library.h"
#include "zant_case_api.h"

namespace {

using namespace zant_case_api;

// In the critical-value loop, kVerbal decides which scale mean a slot is measured against: any
// slot not listed in it is compared with the performance mean.
const int32_t kVerbal[] = {VO, SI, AR, DSP, INF, CO, LN};
const int32_t kPerformance[] = {PC, DSY, BD, MR, PA, SS, OA};

// Sets every listed subtest to a scaled score and returns them as read back.
std::map<int32_t, int32_t> SetProfile(const std::map<int32_t, int32_t>& targets) {
  // The map holds the scores read back with Scaled, not the targets, so every mean and difference
  // derived from it matches what the case actually stores.
  std::map<int32_t, int32_t> scaled;
  for (const auto& [slot, target] : targets) {
    SetScaled(slot, target);
    scaled[slot] = Scaled(slot);
  }
  return scaled;
}

// Gives every slot in kSubtests the same target. Callers then change or erase entries before
// passing the map to SetProfile.
std::map<int32_t, int32_t> AllSubtests(int32_t value) {
  std::map<int32_t, int32_t> targets;
  for (int32_t slot : kSubtests) targets[slot] = value;
  return targets;
}

// Gives the same two-decimal text the exports return, so the strings compare exactly; for example
// 133/13 prints as "10.23".
std::string Fixed2(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%0.2f", value);
  return text;
}

// The significance text as the rule gives it.
std::string ExpectedLevel(double difference, double c05, double c15, int32_t option) {
  // Below c15 the result is "ns", below c05 it is ".15", and otherwise ".05". The star goes on the
  // level the option selects: option 1 stars .15, option 0 stars .05 and option 2 stars neither.
  // For example, d = -4 with c05 = 3.5 and c15 = 2.5 gives ".05*" under option 0 and ".05" under
  // option 1.
  const double size = std::fabs(difference);
  if (size < c15) return "ns";
  if (size < c05) return option == 1 ? ".15*" : ".15";
  return option == 0 ? ".05*" : ".05";
}

TEST(ZantComparisonsApi, MeanColumnByPresentSubtests) {
  const int32_t M = kMissing;
  // absent lists the subtests left unset for a case. M in a column field means the table is
  // expected to return kMissing.
  const struct {
    const char* what;
    int32_t option3;
    std::vector<int32_t> absent;  // of the 14 subtests
    int32_t verbalColumn, performanceColumn;
  } cases[] = {
      {"scale means, all present", 1, {}, 2, 3},
      {"scale means, no LN, no OA", 1, {LN, OA}, 0, 8},
      {"scale means, no LN, no SS or OA", 1, {LN, SS, OA}, 0, 1},
      {"scale means, no CO, no SS but OA", 1, {CO, SS}, M, M},
      {"scale means, only SS missing", 1, {SS}, 2, M},
      {"overall, all 14", 0, {}, 7, 7},
      {"overall, no OA", 0, {OA}, 6, 6},
      {"overall, no LN, SS, OA", 0, {LN, SS, OA}, 4, 4},
      {"overall, no CO, PA, OA", 0, {CO, PA, OA}, 5, 5},
      {"overall, no CO and OA", 0, {CO, OA}, M, M},
      {"overall, no DSP", 0, {DSP}, M, M},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartZantCase();
    // The option is set before any score, and it alone decides whether the columns come from the
    // scale means (1) or the overall mean (0).
    SetZantOption(3, c.option3);
    for (int32_t slot : kSubtests) {
      if (std::find(c.absent.begin(), c.absent.end(), slot) != c.absent.end()) continue;
      // Digit Span is entered through raw slots 10 and 11, not through its own slot. Skipping DSP
      // in absent therefore leaves both parts unset.
      if (slot == DSP) {
        SetRaw(10, 5);
        SetRaw(11, 4);
      } else {
        SetRaw(slot, 3);
      }
    }
    EXPECT_EQ(K32Call<int32_t>("GetAverageScoresAndSubtestsTable", int32_t{0}), c.verbalColumn);
    EXPECT_EQ(K32Call<int32_t>("GetAverageScoresAndSubtestsTable", int32_t{1}), c.performanceColumn);
    // Scale 2 has no column of its own under the scale rule. Under the overall rule it returns the
    // same column as the verbal scale.
    const int32_t otherScale = K32Call<int32_t>("GetAverageScoresAndSubtestsTable", int32_t{2});
    EXPECT_EQ(otherScale, c.option3 != 0 ? M : c.verbalColumn) << "the overall mean ignores the scale";
  }
  // A Digit Span needs both of its parts.
  StartZantCase();
  SetZantOption(3, 0);
  // Setting DSP's own slot and only part 10 leaves part 11 unset, which the table treats as a
  // Digit Span with no score.
  for (int32_t slot : kSubtests) SetRaw(slot, 3);
  SetRaw(10, 5);
  EXPECT_EQ(K32Call<int32_t>("GetAverageScoresAndSubtestsTable", int32_t{0}), M);
}

TEST(ZantComparisonsApi, MeansDifferencesAndCriticalValues) {
  LoadGeneratedZantNorms();
  StartZantCase();
  std::map<int32_t, int32_t> targets = AllSubtests(10);
  targets[VO] = 17;
  targets[PC] = 4;
  targets[SI] = 12;
  // Erasing OA leaves 13 subtests, the "overall, no OA" shape, whose expected column is 6.
  targets.erase(OA);
  const std::map<int32_t, int32_t> scaled = SetProfile(targets);

  // Overall mean (option 3 zero): all 13 present scaled scores; column 6.
  SetZantOption(3, 0);
  ASSERT_EQ(K32Call<int32_t>("GetAverageScoresAndSubtestsTable", int32_t{0}), 6);
  double total = 0;
  for (const auto& [slot, value] : scaled) total += value;
  // Ten subtests at 10 plus 17, 4 and 12 sum to 133, so, as read back, the mean is 133/13 ≈ 10.23
  // and VO sits 6.77 above it.
  const double overall = total / scaled.size();
  for (const auto& [slot, value] : scaled) {
    EXPECT_EQ(K32CallText("GetZantMean", slot), Fixed2(overall)) << slot;
    EXPECT_EQ(K32CallText("GetZantDiffMean", slot), Fixed2(value - overall)) << slot;
  }
  // Slot 3 has no score set, yet the overall mean does not depend on the slot. Its difference is
  // empty because it has no score, and slot 21 lies outside the table.
  EXPECT_EQ(K32CallText("GetZantMean", int32_t{3}), Fixed2(overall)) << "the overall mean whatever the slot";
  EXPECT_EQ(K32CallText("GetZantDiffMean", int32_t{3}), "");
  EXPECT_EQ(K32CallText("GetZantMean", int32_t{21}), "");

  // Scale means (option 3 nonzero).
  SetZantOption(3, 1);
  double verbal = 0;
  for (int32_t slot : kVerbal) verbal += scaled.at(slot);
  verbal /= 7;
  double performance = 0;
  // OA is erased, so the performance mean averages only six subtests while the verbal mean uses
  // all seven.
  for (int32_t slot : {PC, DSY, BD, MR, PA, SS}) performance += scaled.at(slot);
  performance /= 6;
  EXPECT_EQ(K32CallText("GetZantCompositeMean", int32_t{0}), Fixed2(verbal));
  EXPECT_EQ(K32CallText("GetZantCompositeMean", int32_t{1}), Fixed2(performance));
  EXPECT_EQ(K32CallText("GetZantMean", int32_t{LN}), Fixed2(verbal));
  EXPECT_EQ(K32CallText("GetZantMean", int32_t{SS}), Fixed2(performance));
  EXPECT_EQ(K32CallText("GetZantDiffMean", int32_t{PC}), Fixed2(scaled.at(PC) - performance));
  EXPECT_EQ(K32CallText("GetZantMean", int32_t{3}), "") << "slot 3 has no scale";
  // Composite 3's mean averages VO, SI and INF. Composite 2 has no mean, and 7 is out of range.
  EXPECT_EQ(K32CallText("GetZantCompositeMean", int32_t{3}),
            Fixed2((scaled.at(VO) + scaled.at(SI) + scaled.at(INF)) / 3.0));
  EXPECT_EQ(K32CallText("GetZantCompositeMean", int32_t{2}), "") << "FSIQ has no mean";
  EXPECT_EQ(K32CallText("GetZantCompositeMean", int32_t{7}), "");

  // Critical values, level texts and strengths by option 6.
  for (int32_t option3 : {0, 1}) {
    SetZantOption(3, option3);
    for (const auto& [slot, value] : scaled) {
      SCOPED_TRACE("option 3 = " + std::to_string(option3) + ", slot " + std::to_string(slot));
      // Option 6 set to 0 yields the .05 critical value and set to 1 the .15 value. The larger .05
      // value is what makes the level thresholds in ExpectedLevel ordered.
      SetZantOption(6, 0);
      const double c05 = Decimal(K32CallText("GetZantSigDiff", slot));
      SetZantOption(6, 1);
      const double c15 = Decimal(K32CallText("GetZantSigDiff", slot));
      ASSERT_GT(c05, c15);
      ASSERT_GT(c15, 0.0);
      double mean = overall;
      // Under the scale rule each slot is compared with its own scale's mean; under the overall
      // rule every slot uses the same mean.
      if (option3 != 0) mean = std::find(std::begin(kVerbal), std::end(kVerbal), slot) != std::end(kVerbal) ? verbal : performance;
      const double d = value - mean;
      for (int32_t option6 : {0, 1, 2}) {
        SetZantOption(6, option6);
        if (option6 == 2) {
          EXPECT_EQ(K32CallText("GetZantSigDiff", slot), "");
          EXPECT_EQ(K32CallText("GetZantStrengthWeakness", slot), "");
        }
        // The level text is checked under option 2 as well, where it takes an unstarred level even
        // though the critical value and the mark are empty.
        EXPECT_EQ(K32CallText("GetZantSigDiffLevel", slot), ExpectedLevel(d, c05, c15, option6));
        if (option6 == 2) continue;
        const double critical = option6 == 0 ? c05 : c15;
        // A mark needs |d| strictly above the selected critical value: "S" above the mean, "W"
        // below it, and no mark when |d| equals the critical value.
        const char* mark = std::fabs(d) > critical ? (d > 0 ? "S" : "W") : "";
        EXPECT_EQ(K32CallText("GetZantStrengthWeakness", slot), mark);
      }
    }
  }
  // The profile has a strength, a weakness and no mark at all.
  SetZantOption(3, 0);
  SetZantOption(6, 0);
  EXPECT_EQ(K32CallText("GetZantStrengthWeakness", int32_t{VO}), "S");
  EXPECT_EQ(K32CallText("GetZantStrengthWeakness", int32_t{PC}), "W");
  EXPECT_EQ(K32CallText("GetZantStrengthWeakness", int32_t{BD}), "");
  // With VO 6.77 points above the 10.23 mean, its frequency text is "1%", while BD at 10 falls in
  // the ">25%" band.
  EXPECT_EQ(K32CallText("GetZantFreq", int32_t{VO}), "1%") << "seven points above the mean is rare";
  EXPECT_EQ(K32CallText("GetZantFreq", int32_t{BD}), ">25%");
}

TEST(ZantComparisonsApi, NoMeanWithoutTheSumsItNeeds) {
  LoadGeneratedZantNorms();
  StartZantCase();
  std::map<int32_t, int32_t> targets = AllSubtests(10);
  targets.erase(CO);
  // Two verbal gaps leave no overall mean, so every PC comparison is empty. The performance scale
  // mean, which needs no verbal score, still exists.
  targets.erase(INF);  // VIQ has two gaps: no FSIQ
  SetProfile(targets);
  SetZantOption(3, 0);
  EXPECT_EQ(K32CallText("GetZantMean", int32_t{PC}), "");
  EXPECT_EQ(K32CallText("GetZantDiffMean", int32_t{PC}), "");
  EXPECT_EQ(K32CallText("GetZantSigDiffLevel", int32_t{PC}), "");
  EXPECT_EQ(K32CallText("GetZantFreq", int32_t{PC}), "");
  SetZantOption(3, 1);
  EXPECT_EQ(K32CallText("GetZantCompositeMean", int32_t{0}), "");
  EXPECT_NE(K32CallText("GetZantCompositeMean", int32_t{1}), "");
}

TEST(ZantComparisonsApi, CompositeDifferencesAndTheirLevels) {
  LoadGeneratedZantNorms();
  std::set<std::string> levelsSeen;
  // The verbal subtests stay at 10 while the performance level sweeps from 3 to 17. The difference
  // therefore crosses zero and grows in both directions, enough to reach every level text.
  for (int32_t performanceLevel = 3; performanceLevel <= 17; ++performanceLevel) {
    SCOPED_TRACE("performance subtests at " + std::to_string(performanceLevel));
    StartZantCase();
    std::map<int32_t, int32_t> targets;
    for (int32_t slot : {VO, SI, AR, DSP, INF, CO}) targets[slot] = 10;
    for (int32_t slot : {PC, DSY, BD, MR, PA}) targets[slot] = performanceLevel;
    SetProfile(targets);
    const int32_t verbal = Number(K32CallText("GetZantCompositeIQIndex", int32_t{0}));
    const int32_t performance = Number(K32CallText("GetZantCompositeIQIndex", int32_t{1}));
    ASSERT_NE(verbal, kMissing);
    ASSERT_NE(performance, kMissing);
    const int32_t d = verbal - performance;
    EXPECT_EQ(K32CallText("GetZantCompositeDifference", int32_t{0}, int32_t{1}), std::to_string(d));
    EXPECT_EQ(K32CallText("GetZantCompositeDifference", int32_t{1}, int32_t{0}), std::to_string(-d));
    const std::string frequency = K32CallText("GetZantCompositeDiffFrequency", int32_t{0}, int32_t{1});
    // The frequency depends only on |d|, so the reversed pair returns the same text.
    EXPECT_EQ(K32CallText("GetZantCompositeDiffFrequency", int32_t{1}, int32_t{0}), frequency) << "by |d|";
    ASSERT_FALSE(frequency.empty());
    EXPECT_EQ(frequency.back(), '%');
    // The '.' sitting three places from the end means one decimal followed by '%', as in "12.5%".
    EXPECT_EQ(frequency.find('.'), frequency.size() - 3) << "one decimal: " << frequency;

    SetZantOption(5, 0);
    const std::string c05Text = K32CallText("GetZantCompositeDiffSignificance", int32_t{0}, int32_t{1});
    EXPECT_EQ(K32CallText("GetZantCompositeDiffSignificance", int32_t{1}, int32_t{0}), c05Text);
    SetZantOption(5, 1);
    const double c15 = Decimal(K32CallText("GetZantCompositeDiffSignificance", int32_t{0}, int32_t{1}));
    const double c05 = Decimal(c05Text);
    ASSERT_GT(c05, c15);
    for (int32_t option5 : {0, 1, 2}) {
      SetZantOption(5, option5);
      // The pair is queried reversed, as (1, 0). ExpectedLevel works on |d|, so the sign of the
      // verbal-minus-performance difference does not matter.
      const std::string level = K32CallText("GetZantCompositeDiffSignificanceLevel", int32_t{1}, int32_t{0});
      EXPECT_EQ(level, ExpectedLevel(d, c05, c15, option5));
      levelsSeen.insert(level);
    }
    SetZantOption(5, 2);
    EXPECT_EQ(K32CallText("GetZantCompositeDiffSignificance", int32_t{0}, int32_t{1}), "");
  }
  // The set proves the sweep reached all five level texts, so each branch of the rule was compared
  // at least once.
  EXPECT_EQ(levelsSeen, (std::set<std::string>{"ns", ".15", ".15*", ".05", ".05*"})) << "the profiles reach every level";
}

TEST(ZantComparisonsApi, DifferencesOfCompositesThatAreNoPair) {
  LoadGeneratedZantNorms();
  StartZantCase();
  SetProfile(AllSubtests(11));
  // Composites 0 and 3 are no pair with norms: their plain difference prints, but frequency and
  // significance are empty. Every ordered pair among 3 to 6 does have a level.
  EXPECT_NE(K32CallText("GetZantCompositeDifference", int32_t{0}, int32_t{3}), "") << "any two composites";
  EXPECT_EQ(K32CallText("GetZantCompositeDiffFrequency", int32_t{0}, int32_t{3}), "");
  EXPECT_EQ(K32CallText("GetZantCompositeDiffSignificance", int32_t{0}, int32_t{3}), "");
  EXPECT_EQ(K32CallText("GetZantCompositeDiffSignificanceLevel", int32_t{0}, int32_t{3}), "");
  EXPECT_EQ(K32CallText("GetZantCompositeDifference", int32_t{3}, int32_t{3}), "0");
  EXPECT_EQ(K32CallText("GetZantCompositeDifference", int32_t{0}, int32_t{7}), "");
  for (int32_t a : {3, 4, 5, 6}) {
    for (int32_t b : {3, 4, 5, 6}) {
      if (a == b) continue;
      EXPECT_NE(K32CallText("GetZantCompositeDiffSignificanceLevel", a, b), "") << a << "-" << b;
    }
  }
  // Without SS there is no PSI, so any difference involving composite 6 is empty.
  ClearRaw(SS);
  EXPECT_EQ(K32CallText("GetZantCompositeDifference", int32_t{3}, int32_t{6}), "") << "no PSI";
  EXPECT_EQ(K32CallText("GetZantCompositeDiffFrequency", int32_t{3}, int32_t{6}), "");
}

TEST(ZantComparisonsApi, Scatter) {
  LoadGeneratedZantNorms();
  StartZantCase();
  std::map<int32_t, int32_t> targets = AllSubtests(10);
  targets[VO] = 16;
  targets[CO] = 6;
  targets[MR] = 13;
  targets[OA] = 2;  // OA is in PIQ's group for the scatter, though not in its sum
  const std::map<int32_t, int32_t> scaled = SetProfile(targets);
  // high and low start at 1 and 19, so any scaled score read back replaces them. The spread is the
  // largest score minus the smallest.
  auto spread = [&](std::initializer_list<int32_t> slots) {
    int32_t high = 1, low = 19;
    for (int32_t slot : slots) {
      high = std::max(high, scaled.at(slot));
      low = std::min(low, scaled.at(slot));
    }
    return std::to_string(high - low);
  };
  EXPECT_EQ(K32CallText("GetZantScatter", int32_t{0}), spread({VO, SI, AR, DSP, INF, CO, LN}));
  EXPECT_EQ(K32CallText("GetZantScatter", int32_t{1}), spread({PC, DSY, BD, MR, PA, SS, OA}));
  EXPECT_EQ(K32CallText("GetZantScatter", int32_t{2}),
            spread({PC, VO, DSY, SI, BD, AR, MR, INF, PA, CO, SS, LN, OA, DSP}));
  EXPECT_EQ(K32CallText("GetZantScatter", int32_t{3}), spread({VO, SI, INF}));
  EXPECT_EQ(K32CallText("GetZantScatter", int32_t{7}), "");

  // VO at 16 and CO at 6 put the verbal scatter at 10, which is significant. The scatter of
  // composite 6, whose subtests all sit at 10, is 0 and "ns".
  EXPECT_EQ(K32CallText("GetZantScatterSig", int32_t{0}), "p<.05") << "ten points apart";
  EXPECT_EQ(K32CallText("GetZantScatter", int32_t{6}), "0");
  EXPECT_EQ(K32CallText("GetZantScatterSig", int32_t{6}), "ns");

  // Option 3 zero: every composite's scatter is looked up in the overall column.
  SetZantOption(3, 0);
  // Under the overall rule every composite 0 to 6 gets a frequency. Under the scale rule only 0
  // and 1 do.
  for (int32_t c = 0; c < 7; ++c) EXPECT_NE(K32CallText("GetZantScatterFreq", c), "") << c;
  const std::string frequency = K32CallText("GetZantScatterFreq", int32_t{2});
  EXPECT_EQ(frequency.find('.'), frequency.size() - 3) << "one decimal: " << frequency;
  // Option 3 nonzero: only VIQ and PIQ have a column.
  SetZantOption(3, 1);
  EXPECT_NE(K32CallText("GetZantScatterFreq", int32_t{0}), "");
  EXPECT_NE(K32CallText("GetZantScatterFreq", int32_t{1}), "");
  for (int32_t c : {2, 3, 4, 5, 6}) EXPECT_EQ(K32CallText("GetZantScatterFreq", c), "") << c;
}

TEST(ZantComparisonsApi, EqualScoresScatterNothing) {
  LoadGeneratedZantNorms();
  StartZantCase();
  // Only the three subtests of composite 3 are set. That is enough for its scatter, and clearing
  // one of them removes the composite and all three texts.
  SetProfile({{VO, 9}, {SI, 9}, {INF, 9}});
  EXPECT_EQ(K32CallText("GetZantScatter", int32_t{3}), "0");
  EXPECT_EQ(K32CallText("GetZantScatterSig", int32_t{3}), "ns");
  ClearRaw(SI);
  EXPECT_EQ(K32CallText("GetZantScatter", int32_t{3}), "") << "no VCI sum";
  EXPECT_EQ(K32CallText("GetZantScatterSig", int32_t{3}), "");
  EXPECT_EQ(K32CallText("GetZantScatterFreq", int32_t{3}), "");
}

// Rank of a Digit Symbol band, from the rarest (low raw scores) on.
int BandRank(const std::string& band) {
  // The bands are ordered from the rarest to the most common, so a rank that never falls as the
  // raw score rises means the bands rise with it. Unknown text ranks -1.
  const char* bands[] = {"1%", "1-2%", "2%", "2-5%", "5%", "5-10%", "10%", "10-25%", "25%", "25-50%", "50%", ">50%"};
  for (int i = 0; i < 12; ++i) {
    if (band == bands[i]) return i;
  }
  return -1;
}

TEST(ZantComparisonsApi, DigitSymbolBandsRiseWithTheRawScore) {
  LoadGeneratedZantNorms();
  const struct {
    const char* getter;
    int32_t largest;
  } procedures[] = {{"GetZantDigSymPairingCumPercent", 18},
                    {"GetZantDigSymFreeRecallCumPercent", 9},
                    {"GetZantDigSymCopyCumPercent", 133}};
  // Ages 17, 40 and 88 each have an age group. At 15 every getter returns empty text.
  for (int32_t years : {17, 40, 88}) {
    StartZantCase(years);
    for (const auto& p : procedures) {
      SCOPED_TRACE(std::string(p.getter) + " at " + std::to_string(years));
      // previous starts at 0, so the very first band must already have a rank of at least 0, which
      // rules out unknown text.
      int previous = 0;
      for (int32_t raw = 0; raw <= p.largest; ++raw) {
        const int rank = BandRank(K32CallText(p.getter, raw));
        ASSERT_GE(rank, previous) << "raw " << raw;
        previous = rank;
      }
      // The edges: raw 0 is the rarest band, the largest raw score is ">50%", and anything past
      // it, -1, or kMissing gives empty text.
      EXPECT_EQ(BandRank(K32CallText(p.getter, int32_t{0})), 0) << "a raw score of 0 is rare";
      EXPECT_EQ(K32CallText(p.getter, p.largest), ">50%");
      EXPECT_EQ(K32CallText(p.getter, p.largest + 1), "");
      EXPECT_EQ(K32CallText(p.getter, int32_t{-1}), "");
      EXPECT_EQ(K32CallText(p.getter, kMissing), "");
    }
  }
  StartZantCase(15);
  for (const auto& p : procedures) EXPECT_EQ(K32CallText(p.getter, int32_t{3}), "") << "no AgeGroup";
}

TEST(ZantComparisonsApi, LongestSpansAndTheClampedDifference) {
  LoadGeneratedZantNorms();
  StartZantCase();
  // Raw slots 18 and 19 hold the longest forward and backward spans, and their difference is
  // forward minus backward.
  auto spans = [](int32_t forward, int32_t backward) {
    SetRaw(18, forward);
    SetRaw(19, backward);
  };
  spans(9, 2);
  EXPECT_EQ(K32CallText("GetZantLongestDigSpanDiff"), "7");
  const std::string at7 = K32CallText("GetZantLongestDigSpanDiffFrequency");
  // A difference of 9 prints as is, but its frequency equals that of 7. On the negative side, -8
  // shares the frequency of -6.
  spans(9, 0);
  EXPECT_EQ(K32CallText("GetZantLongestDigSpanDiff"), "9") << "the text shows the real difference";
  EXPECT_EQ(K32CallText("GetZantLongestDigSpanDiffFrequency"), at7) << "looked up as 7";
  spans(2, 8);
  EXPECT_EQ(K32CallText("GetZantLongestDigSpanDiff"), "-6");
  const std::string atMinus6 = K32CallText("GetZantLongestDigSpanDiffFrequency");
  spans(0, 8);
  EXPECT_EQ(K32CallText("GetZantLongestDigSpanDiff"), "-8");
  EXPECT_EQ(K32CallText("GetZantLongestDigSpanDiffFrequency"), atMinus6);
  EXPECT_NE(at7, atMinus6);
  ASSERT_FALSE(at7.empty());
  // The '.' four places from the end means two decimals followed by '%'.
  EXPECT_EQ(at7.find('.'), at7.size() - 4) << "two decimals and %: " << at7;

  for (int32_t span : {0, 2, 5, 9}) {
    SetRaw(18, span);
    EXPECT_NE(K32CallText("GetZantLongestDigSpanForwardFrequency"), "") << span;
  }
  EXPECT_NE(K32CallText("GetZantLongestDigSpanBackwardFrequency"), "");
  // Clearing the backward span empties its frequency as well as the difference and its frequency.
  ClearRaw(19);
  EXPECT_EQ(K32CallText("GetZantLongestDigSpanBackwardFrequency"), "");
  EXPECT_EQ(K32CallText("GetZantLongestDigSpanDiff"), "");
  EXPECT_EQ(K32CallText("GetZantLongestDigSpanDiffFrequency"), "");

  SetRaw(19, 4);
  // At 90 the case has no age group: the difference still prints, but both span frequencies are
  // empty.
  StartZantCase(90);
  spans(6, 4);
  EXPECT_EQ(K32CallText("GetZantLongestDigSpanDiff"), "2") << "needs no AgeGroup";
  EXPECT_EQ(K32CallText("GetZantLongestDigSpanDiffFrequency"), "");
  EXPECT_EQ(K32CallText("GetZantLongestDigSpanForwardFrequency"), "");
}

}  // namespace
