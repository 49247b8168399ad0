#include "history/phrases/history_phrase_source.h"

#include <map>
#include <stdexcept>
#include <string>

#include "history/phrases/screen_phrase_getters.h"

namespace {

template <typename Getter>
const Getter& Find(const std::vector<Getter>& getters, std::string_view name) {
  static const std::map<std::string, const Getter*, std::less<>> byName = [&getters] {
    std::map<std::string, const Getter*, std::less<>> index;
    for (const Getter& getter : getters) index.emplace(getter.name, &getter);
    return index;
  }();
  const auto found = byName.find(name);
  // The names were checked against the getters' list; one without a body is
  // a gap in the tables.
  if (found == byName.end()) throw std::logic_error("The history getter " + std::string(name) + " is not built.");
  return *found->second;
}

}  // namespace

const std::vector<PhraseGetter>& HistoryPhraseGetters() {
  static const std::vector<PhraseGetter> getters = [] {
    std::vector<PhraseGetter> all;
    for (auto screen : {ReferralPhraseGetters, PersonalPhraseGetters, EducationPhraseGetters, HealthPhraseGetters,
                        WorkPhraseGetters, BehaviorPhraseGetters}) {
      for (PhraseGetter& getter : screen()) all.push_back(std::move(getter));
    }
    return all;
  }();
  return getters;
}

const std::vector<TruthGetter>& HistoryTruthGetters() {
  static const std::vector<TruthGetter> getters = BehaviorTruthGetters();
  return getters;
}

HistoryPhraseSource::HistoryPhraseSource(HistoryAnswers answers, const ReportSelection& selection,
                                         const ScoreSource& scores)
    : answers_(std::move(answers)), selection_(selection), scores_(scores) {}

QString HistoryPhraseSource::getText(std::string_view getter) const {
  return Find(HistoryPhraseGetters(), getter).answer(answers_);
}

bool HistoryPhraseSource::getTruth(std::string_view getter) const {
  return Find(HistoryTruthGetters(), getter).answer(answers_);
}

int HistoryPhraseSource::getClientAge() const {
  return scores_.leadingNumber(selection_.zant ? "GetZantAge" : "GetMoxAge");
}

std::optional<int> HistoryPhraseSource::getHighestEducation(EducationRow row) const {
  return HighestEducationButton(answers_, row);
}
