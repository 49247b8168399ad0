/*
 * Answers the ZANT-III education questions by reading a history row's highest-education button
 * through PhraseSource and testing it against fixed pairs of buttons; the parent functions combine
 * the father's and mother's rows.
 */
#include "zant_education.h"

#include "phrase_source.h"

namespace {

using EducationRow = PhraseSource::EducationRow;

bool AdvancedDegree(const PhraseSource& phrases, EducationRow row) {
  const std::optional<int> button = phrases.highestEducation(row);
  // An empty optional equals no button, so a row with no choice counts as neither a degree nor
  // unknown.
  return button == 8 || button == 9;
}

bool OutsideOrUnknown(const PhraseSource& phrases, EducationRow row) {
  const std::optional<int> button = phrases.highestEducation(row);
  return button == 10 || button == 11;
}

}  // namespace

bool ClientHasAdvancedDegree(const PhraseSource& phrases) { return AdvancedDegree(phrases, EducationRow::Client); }

bool ClientEducationKnown(const PhraseSource& phrases) { return !OutsideOrUnknown(phrases, EducationRow::Client); }

bool ParentHasAdvancedDegree(const PhraseSource& phrases) {
  return AdvancedDegree(phrases, EducationRow::Father) || AdvancedDegree(phrases, EducationRow::Mother);
}

bool ParentEducationKnown(const PhraseSource& phrases) {
  return !(OutsideOrUnknown(phrases, EducationRow::Father) && OutsideOrUnknown(phrases, EducationRow::Mother));
}
