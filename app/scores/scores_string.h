#pragma once

#include <QString>
#include <QStringList>

// A battery's raw scores as stored in one text: every slot in slot order as
// its decimal text, or "-1" for a slot without a score, each followed by a
// comma ("12,-1,-1,").
QString BuildScoresString(const QStringList& scores);

// The `count` values of a stored text, value i standing after the i-th comma
// (value 0 at the start): "-1" and values the text does not reach give the
// empty text (no score); other values are given as they stand.
QStringList ParseScoresString(const QString& stored, int count);
