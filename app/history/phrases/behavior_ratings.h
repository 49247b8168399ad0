#pragma once

#include <vector>

#include "history/phrases/phrase_getter.h"

// The rating rows of the test session behaviour screen (orientation, speech,
// expressive and receptive language, affect and motivation, motor
// functioning), as phrases: each row's rating in the getters' own words, the
// rows rated alike as an item list, and whether a group's rows are known.
std::vector<PhraseGetter> BehaviorRatingGetters();
