/*
 * Looks up the behaviour screen's rated answers in kRatedAnswers by getter or by group, and turns
 * a rating's words back into their position on a scale.
 */
#include "rating_scales.h"

#include <string>

const RatedAnswer& RatedAnswerOf(std::string_view getter) {
  for (const RatedAnswer& answer : kRatedAnswers) {
    if (getter == answer.getter) return answer;
  }
  throw std::invalid_argument("The phrase getter " + std::string(getter) + " gives no rating.");
}

std::vector<std::string_view> GroupGetters(BehaviorGroup group) {
  std::vector<std::string_view> getters;
  for (const RatedAnswer& answer : kRatedAnswers) {
    // Rows are kept in table order, which is the screen's order.
    if (answer.group == group) getters.emplace_back(answer.getter);
  }
  return getters;
}

std::optional<int> RatingPosition(RatingScale scale, const QString& words) {
  const RatingWords& scaleWords = WordsOf(scale);
  for (std::size_t position = 0; position < scaleWords.size(); ++position) {
    // Empty nullptr slots are skipped, and the match is exact and case-sensitive: "very quiet" on
    // SpeechVolume gives 2, and "" gives none.
    if (scaleWords[position] != nullptr && words == QLatin1String(scaleWords[position])) {
      return static_cast<int>(position);
    }
  }
  return std::nullopt;
}
