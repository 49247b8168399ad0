#pragma once

#include <QString>

// Whether the library's significance text of a composite difference (".05*",
// ".15", "ns") reaches the level chosen in the options (compositeDiff nonzero
// .15, 0 .05). The library's "*" marks only the chosen level, so a difference
// that reaches .05 also reaches a chosen .15, with or without it.
bool ReachesChosenLevel(const QString& levelText, int compositeDiff);
