#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The subtests tied for the highest and for the lowest score of a scale, as a
// phrase ("Vocabulary and Similarities subtests"). Tied names always come in
// the scale's fixed order, not in score order.

// The names of the subtests at the positions, in the order of `order`.
void CollectTiedNames(QStringList& output, const QStringList& names, const std::vector<int>& positions,
                      const QStringList& order);

// The phrase for the run of scores equal to the score at `start`, walking by
// `step` (+1 or -1) towards `stop` and ending at the first different score or
// after `stop`: "X subtest", "X and Y subtests", "X, Y and Z subtests".
QString ListTiedSubtests(const std::vector<int>& scores, const QStringList& names, int start, int stop, int step,
                         const QStringList& order);

// The tied-highest and tied-lowest phrases of a scale's sorted scores.
void GetHighLowNames(const std::vector<int>& scores, const QStringList& names, QString& high, QString& low,
                     const QStringList& order);
