#pragma once

#include <array>

class ScoreSource;

// The four ZANT-III index scores ranked highest first, with the composite each
// came from. A missing index counts as 0 and so ranks last.
struct RankedIndex {
  int score = 0;
  int composite = -1;  // zant::Composite; -1 before any ranking
  bool operator==(const RankedIndex&) const = default;
};
using IndexRanking = std::array<RankedIndex, 4>;

// Ranks POI, PSI, VCI and WMI by their scores, highest first; equal scores
// keep that order.
IndexRanking RankZantIndexes(const ScoreSource& scores);

// Whether the highest-ranked index alone stands apart from the others (mode
// 1) or the lowest-ranked one alone does (mode 2): the gap between it and its
// neighbour exceeds their critical value, while no other gap between
// neighbours in rank order does. False for any other mode, when an index is
// missing, and when the library gives no critical value for a pair (a gap
// cannot be called significant without one).
bool IndexStandsApart(const IndexRanking& ranking, const ScoreSource& scores, int mode);
