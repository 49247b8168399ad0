/*
 * PhraseSource's public calls check a getter name against the name tables before asking the
 * getText or getTruth hooks, and throw std::invalid_argument for an unknown name. ratingPosition
 * first checks the getter's rating scale, then reads its answer through text(), so the name is
 * checked there as well.
 */
#include "phrase_source.h"

#include <stdexcept>
#include <string>

#include "phrase_getter_names.h"

QString PhraseSource::text(std::string_view getter) const {
  if (!IsPhraseGetter(getter)) throw std::invalid_argument("There is no phrase getter " + std::string(getter) + ".");
  return getText(getter);
}

bool PhraseSource::truth(std::string_view getter) const {
  if (!IsTruthGetter(getter)) throw std::invalid_argument("There is no caution test " + std::string(getter) + ".");
  return getTruth(getter);
}

std::optional<int> PhraseSource::ratingPosition(std::string_view getter, bool (*ratesOn)(RatingScale)) const {
  const RatedAnswer& answer = RatedAnswerOf(getter);
  if (!ratesOn(answer.scale)) {
    throw std::invalid_argument("The phrase getter " + std::string(getter) + " rates on another scale.");
  }
  return RatingPosition(answer.scale, text(getter));
}
