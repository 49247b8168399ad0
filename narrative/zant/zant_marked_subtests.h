#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "zant_tables.h"

struct ZantNarrativeState;

// The subtests of a scale that carry a strength or weakness mark ('S' or
// 'W') and whose scaled score lies in low..high, in the scale's fixed order.
// -kNoLimit or kNoLimit leaves that end of the range open.
QStringList MarkedSubtests(const ZantNarrativeState& state, ZantScale scale, char mark, int low, int high);
inline constexpr int kNoLimit = 999;

// The tokens that name, for each mark paragraph of a scale, the subtests its
// rule found: "@Names4020" for ZANT4020 (verbal strengths scoring 13 to 15),
// "@Names5020" for its performance twin. The value is the list as a sentence
// writes it ("Vocabulary and Similarities").
struct MarkedNamesToken {
  QString token;
  ZantScale scale;
  char mark;
  int low;
  int high;
};
std::vector<MarkedNamesToken> MarkedNamesTokens();
