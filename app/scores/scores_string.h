#pragma once

#include <QString>
#include <QStringList>

// A battery's raw scores as stored in one text: every slot in slot order as
// its decimal text, or "-1" for a slot without a score, each followed by a
// comma ("12,-1,-1,").
QString BuildScoresString(const QStringList& scores);
