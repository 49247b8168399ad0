/*
 * Checks RankZantIndexes and IndexStandsApart against a TableScoreSource built from strings.
 * Indexes fills the four index scores and one critical value for every ordered pair of distinct
 * indexes. Each IndexStandsApart case ranks the scores first, then checks the outcome for modes 1
 * and 2, and that mode 3 always gives false.
 */
#include "index_ranking.h"

#include <gtest/gtest.h>

#include "table_score_source.h"
#include "zant_numbers.h"

namespace {

// POI, PSI, VCI, WMI scores ("" missing) and one critical value for every pair.
TableScoreSource Indexes(const char* poi, const char* psi, const char* vci, const char* wmi,
                         const char* critical = "10.00") {
  TableScoreSource scores;
  scores.setText("GetZantCompositeIQIndex", {zant::POI}, poi);
  scores.setText("GetZantCompositeIQIndex", {zant::PSI}, psi);
  scores.setText("GetZantCompositeIQIndex", {zant::VCI}, vci);
  scores.setText("GetZantCompositeIQIndex", {zant::WMI}, wmi);
  // Both orders of each pair are set because IndexStandsApart asks in rank order, and either index
  // of a pair may rank higher.
  for (int a : {zant::VCI, zant::POI, zant::WMI, zant::PSI}) {
    for (int b : {zant::VCI, zant::POI, zant::WMI, zant::PSI}) {
      if (a != b) scores.setText("GetZantCompositeDiffSignificance", {a, b}, critical);
    }
  }
  return scores;
}

TEST(IndexRanking, RanksHighestFirstAndKeepsTiesInTheirOrder) {
  struct Case {
    TableScoreSource scores;
    IndexRanking ranking;
  };
  // In the second case PSI and VCI tie at 110 and stay in the starting order POI, PSI, VCI, WMI.
  // In the third, the missing PSI counts as 0 and ranks last.
  const Case cases[] = {
      {Indexes("100", "100", "100", "100"),
       {{{100, zant::POI}, {100, zant::PSI}, {100, zant::VCI}, {100, zant::WMI}}}},
      {Indexes("90", "110", "110", "95"),
       {{{110, zant::PSI}, {110, zant::VCI}, {95, zant::WMI}, {90, zant::POI}}}},
      {Indexes("104", "", "121", "104"), {{{121, zant::VCI}, {104, zant::POI}, {104, zant::WMI}, {0, zant::PSI}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(RankZantIndexes(c.scores), c.ranking);
}

TEST(IndexRanking, AnIndexStandsApartOnlyWhenItsGapAloneExceedsTheCriticalValue) {
  struct Case {
    const char* what;
    TableScoreSource scores;
    bool highest;  // mode 1
    bool lowest;   // mode 2
  };
  // The critical value is 10 and the gap must exceed it: 111 - 100 = 11 stands apart, but 110 -
  // 100 = 10 does not.
  const Case cases[] = {
      {"top gap 11, others 0", Indexes("111", "100", "100", "100"), true, false},
      {"top gap equal to the critical value", Indexes("110", "100", "100", "100"), false, false},
      {"bottom gap 11", Indexes("100", "100", "100", "89"), false, true},
      {"bottom gap 11, but a middle gap too", Indexes("100", "100", "111", "89"), false, false},
      {"top and bottom both apart", Indexes("125", "111", "111", "89"), false, false},
      {"an index missing", Indexes("100", "", "120", "100"), false, false},
      {"every index missing", Indexes("", "", "", ""), false, false},
      {"no critical value", Indexes("130", "100", "100", "70", ""), false, false},
  };
  for (const Case& c : cases) {
    const IndexRanking ranking = RankZantIndexes(c.scores);
    EXPECT_EQ(IndexStandsApart(ranking, c.scores, 1), c.highest) << c.what;
    EXPECT_EQ(IndexStandsApart(ranking, c.scores, 2), c.lowest) << c.what;
    // Only modes 1 and 2 are recognised, so mode 3 is false even where mode 1 or 2 is true.
    EXPECT_FALSE(IndexStandsApart(ranking, c.scores, 3)) << c.what;
  }
}

}  // namespace
