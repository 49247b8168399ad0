/*
 * Decides the behavior-row cautions: hearing, vision, motor and English difficulty, and inadequate
 * hearing aids. Each caution holds when its difficulty is ticked in BehaviorProb, when one of its
 * listed answers is chosen, or when one of its rows is rated with one of its buttons. CautionTests
 * builds the table once. Holds checks one test against a HistoryAnswers, BehaviorTruthGetters
 * turns each test into a named TruthGetter, and HasMotorDifficulty finds its test by name. Answer
 * texts come from each list's rating scale, so they follow the scale's wording.
 */
#include "history/phrases/behavior_cautions.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "history/phrases/behavior_problems.h"
#include "history/phrases/behavior_rows.h"
#include "history/phrases/screen_phrase_getters.h"
#include "rating_scales.h"

namespace {

// Answers of one list that set a caution.
struct ListAnswers {
  // The field name passed to chosenItem on the behavior row.
  const char* list;
  std::vector<const char*> items;
};

// A caution holds when any one of its conditions does.
struct CautionTest {
  // The name CautionTestNamed searches for, also used as the TruthGetter's name.
  const char* getter;
  std::optional<BehaviorProblem> problem;  // the difficulty ticked
  std::vector<ListAnswers> answers;        // one of these answers chosen
  std::span<const char* const> rows = {};  // one of these rows ...
  std::vector<int> buttons = {};           // ... rated with one of these buttons
};

// The list's answers rated one of the values, in its scale's words.
template <class Value>
ListAnswers RatedAs(const char* list, std::initializer_list<Value> values) {
  // The scale belongs to the field, and each value becomes that scale's word. Holds later compares
  // the chosen item with these words as text.
  const RatingScale scale = RatedAnswerOfField(list).scale;
  ListAnswers answers{.list = list, .items = {}};
  for (Value value : values) answers.items.push_back(WordOf(scale, value));
  return answers;
}

// The aid required but not worn, or worn and not enough.
ListAnswers AidInadequate(const char* list) {
  return RatedAs(list, {ratings::AidUse::RequiredButNotWorn, ratings::AidUse::WornButInadequate});
}

ListAnswers Reported(const char* list) { return RatedAs(list, {ratings::DifficultyReport::Reported}); }

// The vector is a function-local static because BehaviorTruthGetters' lambdas keep references to
// its elements. It must never be rebuilt or resized while those getters exist.
const std::vector<CautionTest>& CautionTests() {
  static const std::vector<CautionTest> tests = {
      {.getter = "HasHearingDifficulty",
       .problem = kHearingProblem,
       .answers = {AidInadequate("HearingAids"), Reported("HearingDiff")}},
      {.getter = "HasVisionDifficulty",
       .problem = kVisionProblem,
       .answers = {AidInadequate("CorrectiveLenses"), Reported("VisionDiff")}},
      {.getter = "HasMotorDifficulty",
       .problem = kMotorProblem,
       .answers = {},
       .rows = kMotorRows,
       .buttons = {static_cast<int>(ratings::Severity::Mild), static_cast<int>(ratings::Severity::Significant)}},
      {.getter = "HasEnglishDifficulty",
       .problem = kEnglishProblem,
       .answers = {RatedAs("EngFluency", {ratings::EnglishRating::Poor, ratings::EnglishRating::SomewhatAdequate})}},
      {.getter = "HearingAidsInadequate",
       .problem = std::nullopt,
       .answers = {AidInadequate("HearingAids")}},
  };
  return tests;
}

// The three kinds of condition are tried in turn, and the first that holds returns true.
// HearingAidsInadequate has no problem and no rows, so only its aid answers count; a ticked
// hearing difficulty does not make it true.
bool Holds(const CautionTest& test, const HistoryAnswers& answers) {
  const HistoryRow& row = answers.row(kBehavior);
  // A test without a problem skips the tick check.
  if (test.problem && row.ticked("BehaviorProb", *test.problem)) return true;
  for (const ListAnswers& list : test.answers) {
    const QString chosen = row.chosenItem(list.list);
    for (const char* item : list.items) {
      if (chosen == QLatin1String(item)) return true;
    }
  }
  for (const char* field : test.rows) {
    for (int button : test.buttons) {
      // chosenButton gives an optional, so an unrated row never equals any button.
      if (row.chosenButton(field) == button) return true;
    }
  }
  return false;
}

// A name with no test throws std::logic_error instead of returning false, so a misspelled name
// fails at its first call.
const CautionTest& CautionTestNamed(std::string_view getter) {
  for (const CautionTest& test : CautionTests()) {
    if (getter == test.getter) return test;
  }
  throw std::logic_error("No caution test is named " + std::string(getter) + ".");
}

}  // namespace

bool HasMotorDifficulty(const HistoryAnswers& answers) {
  return Holds(CautionTestNamed("HasMotorDifficulty"), answers);
}

std::vector<TruthGetter> BehaviorTruthGetters() {
  std::vector<TruthGetter> getters;
  for (const CautionTest& test : CautionTests()) {
    TruthGetter getter{.name = test.getter,
                       .answer = [&test](const HistoryAnswers& answers) { return Holds(test, answers); }};
    // Only the list answers become compares. The ticked problem and the row ratings are not
    // recorded.
    for (const ListAnswers& list : test.answers) {
      for (const char* item : list.items) getter.compares.push_back({kBehavior, list.list, QString::fromLatin1(item)});
    }
    getters.push_back(std::move(getter));
  }
  return getters;
}
