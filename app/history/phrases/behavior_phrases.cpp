/*
 * Collects every phrase getter of the behavior row. These include the rating and detail getters,
 * an "X" mark for each ticked difficulty, the list of ticked difficulties, the plain lists, the
 * lists with an other box, and three getters written out here. The tables are static constexpr
 * descriptions that AddGetters turns into getters on the kBehavior table. The English rating and
 * the motor mark read the answers directly, and the motor mark shares its test with the cautions.
 */
#include "history/phrases/behavior_cautions.h"
#include "history/phrases/behavior_details.h"
#include "history/phrases/behavior_problems.h"
#include "history/phrases/behavior_ratings.h"
#include "history/phrases/behavior_rows.h"
#include "history/phrases/phrase_rules.h"
#include "history/phrases/screen_phrase_getters.h"

namespace {

// The difficulty named in the other box, trimmed, when its item is ticked.
QString OtherProblem(const HistoryAnswers& answers) {
  const HistoryRow& row = answers.row(kBehavior);
  // The box is read only while the other item is ticked, so text left in it after unticking gives
  // "".
  if (!row.ticked("BehaviorProb", kOtherProblem)) return {};
  // Trimmed here, so " restless " gives "restless", while the difficulty list keeps the spaces.
  return BoxText(row, "BehaviorProbOther", TextForm::Trimmed);
}

}  // namespace

std::vector<PhraseGetter> BehaviorPhraseGetters() {
  static constexpr TickedMark kProblemMarks[] = {
      {.getter = "GetProblemSpeech", .list = "BehaviorProb", .item = kSpeechProblem},
      {.getter = "GetProblemExpressive", .list = "BehaviorProb", .item = kExpressiveProblem},
      {.getter = "GetProblemReceptive", .list = "BehaviorProb", .item = kReceptiveProblem},
      {.getter = "GetProblemAffect", .list = "BehaviorProb", .item = kAffectProblem},
      {.getter = "GetProblemEnglish", .list = "BehaviorProb", .item = kEnglishProblem},
      {.getter = "GetProblemHearing", .list = "BehaviorProb", .item = kHearingProblem},
      {.getter = "GetProblemVision", .list = "BehaviorProb", .item = kVisionProblem},
      {.getter = "GetProblemMotor", .list = "BehaviorProb", .item = kMotorProblem},
  };
  static constexpr TickedListPhrase kProblemList[] = {
      // The other difficulty is taken as typed here, and trimmed on its own.
      {.getter = "GetBehaviorProblemList", .list = "BehaviorProb", .other = "BehaviorProbOther",
       .form = TextForm::AsTyped},
  };
  // The item named by `unknown` gives "", as TOA item 3 does in the cases.
  static constexpr ListPhrase kLists[] = {
      {.getter = "GetTimeOfArrival", .list = "TOA", .unknown = "unknown"},
      {.getter = "GetHandedness", .list = "Handedness", .unknown = "unknown"},
      {.getter = "GetHearingAids", .list = "HearingAids", .unknown = "unknown"},
      {.getter = "GetHearingDifficulties", .list = "HearingDiff", .unknown = "unknown"},
      {.getter = "GetCorrectiveLenses", .list = "CorrectiveLenses", .unknown = "unknown"},
      {.getter = "GetVisionDifficulties", .list = "VisionDiff", .unknown = "unknown"},
  };
  // DominantLang's unknown item is written "Unknown"; the cases show its item 4 giving "".
  static constexpr ListOrOtherPhrase kListsWithOther[] = {
      {.getter = "GetAttended", .list = "Attend", .other = "AttendOther", .form = TextForm::Trimmed,
       .unknown = "unknown"},
      {.getter = "GetAppearance", .list = "Appearance", .other = "AppearanceOther", .form = TextForm::Trimmed,
       .unknown = "unknown"},
      {.getter = "GetWeight", .list = "Weight", .other = "WeightOther", .form = TextForm::Trimmed,
       .unknown = "unknown"},
      {.getter = "GetDominantLanguage", .list = "DominantLang", .other = "DominantLangOther",
       .form = TextForm::Trimmed, .unknown = "Unknown"},
  };

  // The rating getters come first, and the detail getters are moved in after them.
  std::vector<PhraseGetter> getters = BehaviorRatingGetters();
  for (PhraseGetter& getter : BehaviorDetailGetters()) getters.push_back(std::move(getter));
  AddGetters(getters, kBehavior, kProblemMarks);
  AddGetters(getters, kBehavior, kProblemList);
  AddGetters(getters, kBehavior, kLists);
  AddGetters(getters, kBehavior, kListsWithOther);
  // Its callers look for "poor" and "somewhat adequate" only, so "unknown"
  // is given as it stands.
  getters.push_back({.name = "GetEnglishExaminerRating", .answer = [](const HistoryAnswers& answers) {
                       // The chosen item is returned unchanged, "unknown" included, and no choice
                       // gives "".
                       return answers.row(kBehavior).chosenItem("EngFluency");
                     }});
  getters.push_back({.name = "GetBehaviorProblemOther", .answer = OtherProblem});
  // Mark turns the motor test's result into "X" or "", as the cases show.
  getters.push_back({.name = "GetMotorDifficultyMark",
                     .answer = [](const HistoryAnswers& answers) { return Mark(HasMotorDifficulty(answers)); }});
  return getters;
}
