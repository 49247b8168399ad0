#include "index_ranking.h"

#include <cstdlib>
#include <utility>

#include "score_source.h"
#include "zant_numbers.h"

IndexRanking RankZantIndexes(const ScoreSource& scores) {
  IndexRanking ranking;
  const int order[] = {zant::POI, zant::PSI, zant::VCI, zant::WMI};
  for (std::size_t i = 0; i < ranking.size(); ++i) {
    ranking[i] = {.score = scores.leadingNumber("GetZantCompositeIQIndex", {order[i]}), .composite = order[i]};
  }
  // Bubble sort: only a strictly lower score moves down, so ties keep their order.
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (std::size_t i = 0; i + 1 < ranking.size(); ++i) {
      if (ranking[i].score < ranking[i + 1].score) {
        std::swap(ranking[i], ranking[i + 1]);
        swapped = true;
      }
    }
  }
  return ranking;
}

bool IndexStandsApart(const IndexRanking& ranking, const ScoreSource& scores, int mode) {
  if (mode != 1 && mode != 2) return false;
  if (ranking[3].score == 0) return false;
  bool apart[3];
  for (std::size_t i = 0; i < 3; ++i) {
    const QString critical =
        scores.text("GetZantCompositeDiffSignificance", {ranking[i].composite, ranking[i + 1].composite});
    if (critical.isEmpty()) return false;
    apart[i] = std::abs(ranking[i].score - ranking[i + 1].score) > LeadingDecimal(critical);
  }
  // The index at the end alone is apart from its neighbour; the other two gaps are not.
  if (mode == 1) return apart[0] && !apart[1] && !apart[2];
  return !apart[0] && !apart[1] && apart[2];
}
