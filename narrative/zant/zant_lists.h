#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The list routines of the ZANT-III interpretation, on score lists sorted or
// to be sorted from highest to lowest.

// Sorts the list from highest to lowest, keeping equal scores in their order
// (a bubble sort that swaps neighbours only when the first is strictly
// smaller). The permutation receives, for each new position, the position the
// entry had before.
void SortIndexes(std::vector<int>& list, std::vector<int>& permutation);

// Puts the texts in the order of the permutation: text i becomes the old text
// at permutation[i], for the permutation's length.
void ReorderNames(const std::vector<int>& permutation, QStringList& names);

// The number of entries before the first 0; the list's length without a 0.
int CountLeadingScores(const std::vector<int>& list);

// The band of each scaled score: 16 and above "Superior", 13-15 "Above
// Average", 8-12 "Average", 5-7 "Below Average", 4 and below (a missing 0
// too) "Far Below Average". One band when all entries share it, else the
// first entry's band, " to ", and the last entry's.
QString SubtestRangeText(const std::vector<int>& sortedScores);

// The same bands in the words of a sentence, lowest first: "the Average
// range", "the Below Average to Above Average ranges".
QString SubtestBandsWords(const std::vector<int>& sortedScores);

// The list has an entry and every entry lies in low..high.
bool AllTestsInRange(const std::vector<int>& list, int low, int high);
// At least three (count) entries lie in low..high.
bool Any3Tests(const std::vector<int>& list, int low, int high);
bool Any_X_Tests(int count, const std::vector<int>& list, int low, int high);

// Every entry satisfies "entry OP value", OP one of "<", "<=", ">", ">=",
// "="; an empty list and any other operator give true.
bool AllScoresCompare(const std::vector<int>& list, const QString& op, int value);
// At least three (count) entries satisfy "entry OP value"; with any other
// operator every entry counts.
bool Any3IndexScores(const std::vector<int>& list, const QString& op, int value);
bool Any_X_IndexScores(int count, const std::vector<int>& list, const QString& op, int value);
