/*
 * Helpers over ZANT-III score lists: a stable high-to-low sort that also records a permutation so
 * a parallel list of names can follow it, band texts for scaled subtest scores, and counting tests
 * over an inclusive range or a comparison operator. SortIndexes must run before ReorderNames,
 * which reads the permutation it fills. The band routines expect a list already sorted from
 * highest to lowest and read only its first and last entries for the two ends. A 0 entry stands
 * for a missing score, so after sorting CountLeadingScores finds where the missing ones begin.
 */
#include "zant_lists.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Whether the entry satisfies "entry OP value"; none for an operator this does not know.
std::optional<bool> Compare(int entry, const QString& op, int value) {
  // Each known operator returns its result; any other string returns none, which every caller
  // below turns into true with value_or(true).
  if (op == u"<") return entry < value;
  if (op == u"<=") return entry <= value;
  if (op == u">") return entry > value;
  if (op == u">=") return entry >= value;
  if (op == u"=") return entry == value;
  return std::nullopt;
}

// Both ends are inclusive; when low is above high, no entry lies in the range.
bool InRange(int entry, int low, int high) { return entry >= low && entry <= high; }

struct SubtestBand {
  int lowest;
  const char* text;
};
// Rows run from the highest band down and the first row whose lowest the score reaches wins: 14
// fails 16, meets 13 and reads "Above Average".
constexpr SubtestBand kSubtestBands[] = {
    {.lowest = 16, .text = "Superior"},
    {.lowest = 13, .text = "Above Average"},
    {.lowest = 8, .text = "Average"},
    {.lowest = 5, .text = "Below Average"},
};

QString SubtestBandText(int score) {
  for (const SubtestBand& band : kSubtestBands) {
    if (score >= band.lowest) return QLatin1String(band.text);
  }
  // Reached for any score below 5, including a 0 for a missing subtest and any negative value.
  return QStringLiteral("Far Below Average");
}

}  // namespace

void SortIndexes(std::vector<int>& list, std::vector<int>& permutation) {
  const std::size_t n = list.size();
  // Any earlier content of the permutation is overwritten, so a vector can be reused across calls.
  permutation.resize(n);
  for (std::size_t i = 0; i < n; ++i) permutation[i] = int(i);
  // There are n-1 passes, and for a list of 0 or 1 entries none runs; j + 1 < n avoids the
  // unsigned underflow that j < n - 1 would give for an empty list.
  for (std::size_t pass = 1; pass < n; ++pass) {
    for (std::size_t j = 0; j + 1 < n; ++j) {
      // The strict < never swaps equal neighbours, so ties keep their order: {99, 103, 108, 103}
      // becomes {108, 103, 103, 99} with permutation {2, 1, 3, 0}.
      if (list[j] < list[j + 1]) {
        std::swap(list[j], list[j + 1]);
        std::swap(permutation[j], permutation[j + 1]);
      }
    }
  }
}

void ReorderNames(const std::vector<int>& permutation, QStringList& names) {
  // The copy is needed because writing into names in place would let later positions read texts
  // already overwritten.
  const QStringList old = names;
  for (std::size_t i = 0; i < permutation.size() && i < std::size_t(names.size()); ++i) {
    // The loop stops at the shorter of the two lists, and QStringList::value gives an empty string
    // for an index outside the old list.
    names[qsizetype(i)] = old.value(permutation[i]);
  }
}

int CountLeadingScores(const std::vector<int>& list) {
  // When no 0 is present, find returns end and the count is the list's full length.
  const auto zero = std::find(list.begin(), list.end(), 0);
  return int(zero - list.begin());
}

QString SubtestRangeText(const std::vector<int>& sortedScores) {
  if (sortedScores.empty()) return {};
  const QString first = SubtestBandText(sortedScores.front());
  // Every entry is banded, not just the two ends, so a list whose ends share a band but whose
  // middle does not still gets a "to" range.
  const bool allEqual = std::all_of(sortedScores.begin(), sortedScores.end(),
                                    [&](int score) { return SubtestBandText(score) == first; });
  if (allEqual) return first;
  return first + QStringLiteral(" to ") + SubtestBandText(sortedScores.back());
}

QString SubtestBandsWords(const std::vector<int>& sortedScores) {
  if (sortedScores.empty()) return {};
  const QString highest = SubtestBandText(sortedScores.front());
  const QString lowest = SubtestBandText(sortedScores.back());
  if (highest == lowest) return QStringLiteral("the %1 range").arg(highest);
  // The lowest band comes first because the list is sorted descending: {13, 10, 6} gives "the
  // Below Average to Above Average ranges".
  return QStringLiteral("the %1 to %2 ranges").arg(lowest, highest);
}

bool AllTestsInRange(const std::vector<int>& list, int low, int high) {
  // The explicit empty check makes an empty list false, where all_of alone would give true.
  return !list.empty() && std::all_of(list.begin(), list.end(), [&](int e) { return InRange(e, low, high); });
}

bool Any3Tests(const std::vector<int>& list, int low, int high) { return Any_X_Tests(3, list, low, high); }

bool Any_X_Tests(int count, const std::vector<int>& list, int low, int high) {
  // A count of 0 or less is met by any list, the empty one included.
  return std::count_if(list.begin(), list.end(), [&](int e) { return InRange(e, low, high); }) >= count;
}

bool AllScoresCompare(const std::vector<int>& list, const QString& op, int value) {
  // An empty list gives true, and an unknown operator makes every entry pass.
  return std::all_of(list.begin(), list.end(), [&](int e) { return Compare(e, op, value).value_or(true); });
}

bool Any3IndexScores(const std::vector<int>& list, const QString& op, int value) {
  return Any_X_IndexScores(3, list, op, value);
}

bool Any_X_IndexScores(int count, const std::vector<int>& list, const QString& op, int value) {
  // With an unknown operator every entry counts, so the test reduces to the list having at least
  // count entries.
  return std::count_if(list.begin(), list.end(), [&](int e) { return Compare(e, op, value).value_or(true); }) >=
         count;
}
