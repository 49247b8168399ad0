/*
 * Finds the runs of equal scores at both ends of a sorted score list. It names those subtests in a
 * given fixed order, making one phrase for the highest run and one for the lowest.
 */
#include "zant_tied_names.h"

#include <algorithm>

#include "joined_list.h"

void CollectTiedNames(QStringList& output, const QStringList& names, const std::vector<int>& positions,
                      const QStringList& order) {
  for (const QString& name : order) {
    const bool tied = std::any_of(positions.begin(), positions.end(),
                                  [&](int position) { return names.value(position) == name; });
    if (tied) output << name;
  }
}

QString ListTiedSubtests(const std::vector<int>& scores, const QStringList& names, int start, int stop, int step,
                         const QStringList& order) {
  const int count = int(scores.size());
  if (start < 0 || start >= count) return {};
  std::vector<int> positions;
  // Example: scores {14, 14, 12, 9, 9} walked from start 0 by +1 give positions 0 and 1. Walked
  // from start 4 by -1 they give 4 and 3. The walk also ends at stop, or at either end of the
  // list.
  for (int i = start; i >= 0 && i < count && scores[std::size_t(i)] == scores[std::size_t(start)]; i += step) {
    positions.push_back(i);
    if (i == stop) break;
  }
  QStringList tied;
  CollectTiedNames(tied, names, positions, order);
  if (tied.isEmpty()) return {};
  return JoinedList(tied) + (tied.size() == 1 ? QStringLiteral(" subtest") : QStringLiteral(" subtests"));
}

void GetHighLowNames(const std::vector<int>& scores, const QStringList& names, QString& high, QString& low,
                     const QStringList& order) {
  // An empty list makes last -1, so both calls return empty phrases.
  const int last = int(scores.size()) - 1;
  high = ListTiedSubtests(scores, names, 0, last, +1, order);
  low = ListTiedSubtests(scores, names, last, 0, -1, order);
}
