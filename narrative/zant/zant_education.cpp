#include "zant_education.h"

#include "phrase_source.h"

namespace {

using Row = PhraseSource::EducationRow;

bool AdvancedDegree(const PhraseSource& phrases, Row row) {
  const std::optional<int> button = phrases.highestEducation(row);
  return button == 8 || button == 9;
}

bool OutsideOrUnknown(const PhraseSource& phrases, Row row) {
  const std::optional<int> button = phrases.highestEducation(row);
  return button == 10 || button == 11;
}

}  // namespace

bool ClientHasAdvancedDegree(const PhraseSource& phrases) { return AdvancedDegree(phrases, Row::Client); }

bool ClientEducationKnown(const PhraseSource& phrases) { return !OutsideOrUnknown(phrases, Row::Client); }

bool ParentHasAdvancedDegree(const PhraseSource& phrases) {
  return AdvancedDegree(phrases, Row::Father) || AdvancedDegree(phrases, Row::Mother);
}

bool ParentEducationKnown(const PhraseSource& phrases) {
  return !(OutsideOrUnknown(phrases, Row::Father) && OutsideOrUnknown(phrases, Row::Mother));
}
