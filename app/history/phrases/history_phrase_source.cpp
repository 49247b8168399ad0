/*
 * Serves the history phrase getters to the narrative writers by name. The getter tables of the six
 * screens are gathered once, in screen order, into one list of text getters, and the caution tests
 * come from the behaviour screen alone. A lookup finds a getter through a name index built on
 * first use. A second index maps each text getter to the screen it reads, so a screen whose
 * answers were never stored gives "" or false instead of the getter's answer.
 */
#include "history/phrases/history_phrase_source.h"

#include <map>
#include <stdexcept>
#include <string>

#include "history/phrases/screen_phrase_getters.h"

namespace {

// Each screen's getters, in screen order.
struct ScreenGetters {
  HistoryTableId table;
  std::vector<PhraseGetter> (*getters)();
};
constexpr ScreenGetters kScreenGetters[] = {
    {HistoryTableId::Referral, ReferralPhraseGetters},   {HistoryTableId::Personal, PersonalPhraseGetters},
    {HistoryTableId::Education, EducationPhraseGetters}, {HistoryTableId::Health, HealthPhraseGetters},
    {HistoryTableId::Work, WorkPhraseGetters},           {HistoryTableId::Behavior, BehaviorPhraseGetters},
};

// The screen whose answers a text getter reads.
HistoryTableId ScreenOf(std::string_view getter) {
  // Built on the first call by calling every screen's table function again. A name listed twice
  // keeps its first screen, and an unknown name makes at throw std::out_of_range.
  static const std::map<std::string, HistoryTableId, std::less<>> screens = [] {
    std::map<std::string, HistoryTableId, std::less<>> byName;
    for (const ScreenGetters& screen : kScreenGetters) {
      for (const PhraseGetter& one : screen.getters()) byName.emplace(one.name, screen.table);
    }
    return byName;
  }();
  return screens.at(std::string(getter));
}

// The caution tests and the highest education read one screen each.
constexpr HistoryTableId kTruthScreen = HistoryTableId::Behavior;
constexpr HistoryTableId kEducationScreen = HistoryTableId::Education;

template <typename Getter>
const Getter& Find(const std::vector<Getter>& getters, std::string_view name) {
  // The index is static for each getter type and is built only from the vector passed on the first
  // call, keeping pointers into it. Every call must therefore pass the same long-lived vector, as
  // the static lists below are.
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
    for (const ScreenGetters& screen : kScreenGetters) {
      // The vector returned by screen.getters() lives for the whole inner loop, so its getters can
      // be moved out instead of copied.
      for (PhraseGetter& getter : screen.getters()) all.push_back(std::move(getter));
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
  const PhraseGetter& found = Find(HistoryPhraseGetters(), getter);
  // The name is looked up before the screen is checked, so a name with no getter throws even when
  // its screen was never stored.
  return answers_.stored(ScreenOf(getter)) ? found.answer(answers_) : QString();
}

bool HistoryPhraseSource::getTruth(std::string_view getter) const {
  const TruthGetter& found = Find(HistoryTruthGetters(), getter);
  return answers_.stored(kTruthScreen) && found.answer(answers_);
}

int HistoryPhraseSource::getClientAge() const {
  // The MOX flag is not read here. Only a ticked ZANT-III switches to its age, so with neither
  // ticked the MOX-III age is read.
  return scores_.leadingNumber(selection_.zant ? "GetZantAge" : "GetMoxAge");
}

std::optional<int> HistoryPhraseSource::getHighestEducation(EducationRow row) const {
  if (!answers_.stored(kEducationScreen)) return std::nullopt;
  return HighestEducationButton(answers_, row);
}

// The parts are the history tables, in the same order.
static_assert(int(HistoryPart::Referral) == int(HistoryTableId::Referral) &&
              int(HistoryPart::Personal) == int(HistoryTableId::Personal) &&
              int(HistoryPart::Education) == int(HistoryTableId::Education) &&
              int(HistoryPart::Health) == int(HistoryTableId::Health) &&
              int(HistoryPart::Work) == int(HistoryTableId::Work) &&
              int(HistoryPart::Behavior) == int(HistoryTableId::Behavior));

bool HistoryPhraseSource::getHistoryTaken(HistoryPart part) const {
  return answers_.stored(static_cast<HistoryTableId>(part));
}
