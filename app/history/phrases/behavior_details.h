#pragma once

#include <vector>

#include "history/phrases/phrase_getter.h"

// The test session's rated rows told as the examiner rated them, for the
// introduction's sentences: each row that shows a difficulty named with its
// own rating ("marked agitation", "very slow"), rows rated "No" or unknown
// left out, and orientation told from its four answers.
std::vector<PhraseGetter> BehaviorDetailGetters();
