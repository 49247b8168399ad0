#include "history/phrases/behavior_cautions.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "history/phrases/behavior_problems.h"
#include "history/phrases/behavior_rows.h"
#include "history/phrases/screen_phrase_getters.h"

namespace {

// Answers of one list that set a caution.
struct ListAnswers {
  const char* list;
  std::vector<const char*> items;
};

// A caution holds when any one of its conditions does.
struct CautionTest {
  const char* getter;
  std::optional<BehaviorProblem> problem;  // the difficulty ticked
  std::vector<ListAnswers> answers;        // one of these answers chosen
  std::span<const char* const> rows = {};  // one of these rows ...
  std::vector<int> buttons = {};           // ... rated with one of these buttons
};

const std::vector<CautionTest>& CautionTests() {
  static const std::vector<CautionTest> tests = {
      {.getter = "HasHearingDifficulty",
       .problem = kHearingProblem,
       .answers = {{.list = "HearingAids",
                    .items = {"required but not worn", "worn but did not compensate adequately for hearing problems"}},
                   {.list = "HearingDiff", .items = {"client reported difficulties hearing the examiner"}}}},
      {.getter = "HasVisionDifficulty",
       .problem = kVisionProblem,
       .answers = {{.list = "CorrectiveLenses",
                    .items = {"required but not worn", "worn but did not compensate adequately for vision problems"}},
                   {.list = "VisionDiff", .items = {"client reported difficulties seeing the stimuli"}}}},
      {.getter = "HasMotorDifficulty",
       .problem = kMotorProblem,
       .answers = {},
       .rows = kMotorRows,
       .buttons = {1, 2}},  // "Mild", "Significant"
      {.getter = "HasEnglishDifficulty",
       .problem = kEnglishProblem,
       .answers = {{.list = "EngFluency", .items = {"poor", "somewhat adequate"}}}},
      {.getter = "HearingAidsInadequate",
       .problem = std::nullopt,
       .answers = {{.list = "HearingAids",
                    .items = {"required but not worn",
                              "worn but did not compensate adequately for hearing problems"}}}},
  };
  return tests;
}

bool Holds(const CautionTest& test, const HistoryAnswers& answers) {
  const HistoryRow& row = answers.row(kBehavior);
  if (test.problem && row.ticked("BehaviorProb", *test.problem)) return true;
  for (const ListAnswers& list : test.answers) {
    const QString chosen = row.chosenItem(list.list);
    for (const char* item : list.items) {
      if (chosen == QLatin1String(item)) return true;
    }
  }
  for (const char* field : test.rows) {
    for (int button : test.buttons) {
      if (row.chosenButton(field) == button) return true;
    }
  }
  return false;
}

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
    for (const ListAnswers& list : test.answers) {
      for (const char* item : list.items) getter.compares.push_back({kBehavior, list.list, QString::fromLatin1(item)});
    }
    getters.push_back(std::move(getter));
  }
  return getters;
}
