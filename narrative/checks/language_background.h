#pragma once

#include <QString>

class PhraseSource;

// What the history says about the client's language and schooling, the facts
// on which the cautions about language background, culture and schooling
// rest in every report. An ethnic label is not among them.
struct LanguageBackground {
  QString otherDominantLanguage;   // the dominant language recorded, when it is not English
  bool englishDifficulty = false;  // English marked or rated a difficulty during testing
  bool schooledAbroad = false;     // educated outside the country

  bool any() const { return !otherDominantLanguage.isEmpty() || englishDifficulty || schooledAbroad; }
  // The facts in one phrase for "The history records ...": "a dominant
  // language other than English (Spanish), a difficulty with English noted
  // during testing and schooling outside the country"; empty without any.
  QString phrase() const;
};

// Each fact from its own history answer, so that a caller can read them one by one.
QString OtherDominantLanguage(const PhraseSource& phrases);
bool EnglishDifficulty(const PhraseSource& phrases);
bool SchooledAbroad(const PhraseSource& phrases);

// All three; a fact whose answer the build could not read counts as not
// recorded, and the others still count.
LanguageBackground ReadLanguageBackground(const PhraseSource& phrases);
