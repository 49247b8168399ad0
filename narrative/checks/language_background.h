#pragma once

#include <QString>

class PhraseSource;

// What the history says about the client's language and schooling, the facts
// on which the cautions about language background, culture and schooling
// rest in every report. An ethnic label is not among them, and neither is a
// difficulty with English noted during testing: that is an observation of the
// session, which has its own caution.
struct LanguageBackground {
  QString otherDominantLanguage;   // the dominant language recorded, when it is not English
  bool schooledAbroad = false;     // educated outside the country

  bool any() const { return !otherDominantLanguage.isEmpty() || schooledAbroad; }
  // The facts in one phrase for "The history records ...": "a dominant
  // language other than English (Spanish) and schooling outside the
  // country"; empty without any.
  QString phrase() const;
};

// Each fact from its own history answer, so that a caller can read them one by one.
QString OtherDominantLanguage(const PhraseSource& phrases);
bool SchooledAbroad(const PhraseSource& phrases);

// Both; a fact whose answer the build could not read counts as not
// recorded, and the other still counts.
LanguageBackground ReadLanguageBackground(const PhraseSource& phrases);
