/*
 * Defines the shared defaults that unset NarrativeSources members refer to.
 */
#include "narrative_sources.h"

const EmptyPhraseSource NarrativeSources::kNoHistory;
const SystemClock NarrativeSources::kSystemClock;
const NoTickedRecommendations NarrativeSources::kNothingTicked;
