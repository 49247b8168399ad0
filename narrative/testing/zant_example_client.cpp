/*
 * Fills a TableScoreSource with the scoring values of three made-up clients, taken from constant
 * tables. SetComposites writes three texts for each composite number, and SetSubtests writes a
 * scaled score and a significance level for each slot. SetPairs writes each pair's text under both
 * orders of its numbers. The uneven and two-missing clients first call SetZantExampleClient and
 * then set the values that differ on top of it. Any value they do not set again keeps the example
 * client's text.
 */
#include "zant_example_client.h"

#include <span>

#include "table_score_source.h"
#include "zant_numbers.h"

namespace {

// One composite row: the composite's number and its score, percentile and interval as text. Empty
// strings stand for a composite that cannot be computed.
struct Composite {
  int number;
  const char* score;
  const char* percentile;
  const char* interval;
};

// An empty scaled text marks a subtest that was not given.
struct Subtest {
  int slot;
  const char* scaled;
};

struct Pair {
  int a;
  int b;
  const char* text;
};

void SetComposites(TableScoreSource& scores, std::span<const Composite> composites) {
  for (const Composite& c : composites) {
    scores.setText("GetZantCompositeIQIndex", {c.number}, c.score)
        .setText("GetZantCompositePR", {c.number}, c.percentile)
        .setText("GetZantCompositeConfInterval", {c.number}, c.interval);
  }
}

// Each subtest given is tested against the mean, as the library does for
// these sets of subtests; none is significant.
void SetSubtests(TableScoreSource& scores, std::span<const Subtest> subtests) {
  for (const Subtest& s : subtests) {
    // The level is "ns" for a scaled score and empty for an empty one. For example, {16, ""}
    // writes "" to both getters.
    scores.setText("GetZantScaledScore", {s.slot}, s.scaled)
        .setText("GetZantSigDiffLevel", {s.slot}, QLatin1String(s.scaled).isEmpty() ? "" : "ns");
  }
}

void SetPairs(TableScoreSource& scores, const char* getter, std::span<const Pair> pairs) {
  // Writing both {a, b} and {b, a} lets a lookup find the text whichever order it asks in. For
  // example, {0, 1, "50.0%"} sets {0, 1} and {1, 0}.
  for (const Pair& p : pairs) scores.setText(getter, {p.a, p.b}, p.text).setText(getter, {p.b, p.a}, p.text);
}

// Composites VIQ, PIQ, FSIQ, VCI, POI, WMI, PSI; subtests verbal, then performance.
constexpr Composite kExampleComposites[] = {
    {0, "106", "66", "100-111"}, {1, "101", "53", "94-108"}, {2, "104", "61", "99-109"},
    {3, "108", "70", "101-114"}, {4, "99", "47", "91-107"},  {5, "103", "58", "96-109"},
    {6, "95", "37", "87-104"},
};
// Fourteen slots, seven to each line. Each slot is written once, so the order here only follows
// the header's verbal-then-performance grouping.
constexpr Subtest kExampleSubtests[] = {
    {1, "12"}, {6, "11"}, {12, "11"}, {8, "10"}, {20, "10"}, {16, "10"}, {14, "9"},
    {9, "11"}, {0, "10"}, {7, "10"},  {13, "10"}, {2, "9"},  {15, "9"},  {17, "9"},
};
constexpr Pair kExampleFrequencies[] = {{0, 1, "50.0%"}, {3, 5, "45.0%"}, {4, 6, "40.0%"}};
// {5, 4} is written in both orders by SetPairs, so it also answers {4, 5}.
constexpr Pair kExampleCriticalValues[] = {{0, 1, "9.50"},  {3, 5, "10.00"}, {5, 4, "10.00"}, {4, 6, "10.00"},
                                           {3, 6, "12.00"}, {3, 4, "10.00"}, {5, 6, "10.00"}};

constexpr Composite kUnevenComposites[] = {
    {0, "118", "88", "111-123"}, {1, "88", "21", "81-96"}, {2, "104", "61", "99-109"},
    {3, "122", "93", "114-127"}, {4, "95", "37", "88-103"}, {5, "98", "45", "91-105"},
    {6, "82", "12", "75-92"},
};
constexpr Subtest kUnevenSubtests[] = {
    {1, "15"}, {6, "13"}, {12, "14"}, {14, "12"}, {8, "11"}, {20, "9"}, {16, "8"},
    {0, "9"},  {2, "7"},  {7, "8"},   {9, "10"},  {13, "8"}, {15, "6"}, {17, "9"},
};
// Adds a {3, 4} frequency that the example client lacks. The other three pairs replace the
// example's texts.
constexpr Pair kUnevenFrequencies[] = {{0, 1, "2.1%"}, {3, 5, "8.0%"}, {4, 6, "30.0%"}, {3, 4, "1.5%"}};
constexpr Pair kUnevenCriticalValues[] = {{3, 4, "10.00"}, {3, 5, "10.00"}, {3, 6, "10.00"},
                                          {4, 5, "10.00"}, {4, 6, "10.00"}, {5, 6, "10.00"}};

// Composites 5 and 6 have empty score, percentile and interval.
constexpr Composite kTwoMissingComposites[] = {
    {0, "103", "58", "97-108"}, {1, "97", "42", "90-104"}, {2, "100", "50", "95-105"},
    {3, "104", "61", "97-110"}, {4, "96", "39", "89-104"}, {5, "", "", ""},
    {6, "", "", ""},
};
// Both slots get an empty scaled score, and so an empty significance level.
constexpr Subtest kTwoMissingSubtests[] = {{16, ""}, {15, ""}};
// Only the frequencies are blanked. The critical values of these pairs, such as {4, 6} at "10.00",
// remain from the example client.
constexpr Pair kTwoMissingFrequencies[] = {{3, 5, ""}, {4, 6, ""}};

}  // namespace

void SetZantExampleClient(TableScoreSource& scores) {
  SetComposites(scores, kExampleComposites);
  SetSubtests(scores, kExampleSubtests);
  SetPairs(scores, "GetZantCompositeDiffFrequency", kExampleFrequencies);
  SetPairs(scores, "GetZantCompositeDiffSignificance", kExampleCriticalValues);
  // The empty argument list is for getters that take no numbers. These levels are written in one
  // order only, unlike the texts written through SetPairs.
  scores.setText("GetZantCompositeDiffSignificanceLevel", {zant::VIQ, zant::PIQ}, "ns")
      .setText("GetZantCompositeMean", {zant::VIQ}, "10.43")
      .setText("GetZantCompositeMean", {zant::PIQ}, "9.71")
      .setText("GetZantLongestDigSpanBackwardFrequency", {}, "35.00%")
      .setText("GetZantAge", {}, "34 years, 2 months, 5 days");
}

void SetZantUnevenClient(TableScoreSource& scores) {
  // Builds on the example client, so values not in the uneven tables stay as they were. For
  // example, the {0, 1} critical value stays "9.50" and the age stays "34 years, 2 months, 5
  // days".
  SetZantExampleClient(scores);
  SetComposites(scores, kUnevenComposites);
  SetSubtests(scores, kUnevenSubtests);
  SetPairs(scores, "GetZantCompositeDiffFrequency", kUnevenFrequencies);
  SetPairs(scores, "GetZantCompositeDiffSignificance", kUnevenCriticalValues);
  // Both levels are written in the given order only.
  scores.setText("GetZantCompositeDiffSignificanceLevel", {zant::VIQ, zant::PIQ}, ".05*")
      .setText("GetZantCompositeDiffSignificanceLevel", {zant::VCI, zant::POI}, ".05*")
      .setText("GetZantCompositeMean", {zant::VIQ}, "11.71")
      .setText("GetZantCompositeMean", {zant::PIQ}, "8.14")
      .setText("GetZantLongestDigSpanBackwardFrequency", {}, "62.00%");
}

void SetZantTwoIndexesMissingClient(TableScoreSource& scores) {
  // The significance levels and composite means of the example client are not touched here.
  SetZantExampleClient(scores);
  SetComposites(scores, kTwoMissingComposites);
  SetSubtests(scores, kTwoMissingSubtests);
  SetPairs(scores, "GetZantCompositeDiffFrequency", kTwoMissingFrequencies);
}
