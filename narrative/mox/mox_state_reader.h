#pragma once

#include "narrative_context.h"

// Filling the MOX-III state from the scoring library and the options, before
// the rules run. Each reader sets every field it owns, so nothing of an
// earlier report stays. A score, percentile or critical value the library
// does not give is marked missing (see MoxNarrativeState::has).

// The index scores, percentiles and intervals, the scaled scores, the ZANT-III
// composites, the options' words and the learning percentiles.
void ReadMoxScores(const NarrativeSources& sources, MoxNarrativeState& state);

// The critical values of the index-pair and subtest-pair differences at the
// client's age group and the chosen level.
void ReadMoxCriticalValues(const NarrativeSources& sources, MoxNarrativeState& state);

// A base-rate band as the report's sentences say it: "15%" gives "15 percent",
// "1-2%" "between 1 and 2 percent", ">25%" "more than 25 percent", "<1%" "less
// than 1 percent", "NA" and "" (no band) "not available".
QString BaseRateInWords(const QString& band);

// The class texts of AI, VI, AD, VD, ARD and GM; empty for an index the
// library does not give, which no paragraph describes.
void SetMoxClasses(const NarrativeWriters& writers, MoxNarrativeState& state);
