#pragma once

#include <optional>
#include <vector>

#include "history/phrases/phrase_getter.h"
#include "phrase_source.h"

// The phrase getters of each history screen, over that screen's row of the
// history answers.
std::vector<PhraseGetter> ReferralPhraseGetters();
std::vector<PhraseGetter> PersonalPhraseGetters();
std::vector<PhraseGetter> EducationPhraseGetters();
std::vector<PhraseGetter> HealthPhraseGetters();
std::vector<PhraseGetter> WorkPhraseGetters();
std::vector<PhraseGetter> BehaviorPhraseGetters();

// The caution tests of the test session behaviour screen.
std::vector<TruthGetter> BehaviorTruthGetters();

// The chosen button of a highest-education row, none when no button is chosen.
std::optional<int> HighestEducationButton(const HistoryAnswers& answers, PhraseSource::EducationRow row);
