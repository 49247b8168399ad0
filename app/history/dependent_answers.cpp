/*
 * Builds, once per table, the rules saying which answers count only while a controlling answer
 * allows them, and applies them to a row. Each rule carries a predicate over the whole row.
 * DisallowedAnswers walks the table's rules and, for each rule whose predicate fails, pairs every
 * dependent field with its cleared value; WithDisallowedCleared then writes those values into a
 * copy of the row. The helpers build predicates from list choices, check-list ticks and button
 * numbers.
 */
#include "history/dependent_answers.h"

#include <algorithm>
#include <span>

#include "history/history_items.h"
#include "history/phrases/behavior_rows.h"

namespace {

using DependentFields = std::vector<std::string>;

// Allows while the list's chosen item is one of `items`.
std::function<bool(const HistoryRow&)> AllowsWhileChosen(const char* list, std::vector<QString> items) {
  // Keeps the list name as a pointer, so it must outlive the rule; each caller passes a literal.
  return [list, items = std::move(items)](const HistoryRow& row) {
    return std::find(items.begin(), items.end(), row.chosenItem(list)) != items.end();
  };
}

// Allows unless the list's chosen item is one of `items` (no choice allows).
std::function<bool(const HistoryRow&)> AllowsUnlessChosen(const char* list, std::vector<QString> items) {
  // Negates the while-chosen test, allowing exactly where it refuses.
  auto chosen = AllowsWhileChosen(list, std::move(items));
  return [chosen = std::move(chosen)](const HistoryRow& row) { return !chosen(row); };
}

std::function<bool(const HistoryRow&)> AllowsWhileTicked(const char* list, int item) {
  return [list, item](const HistoryRow& row) { return row.ticked(list, item); };
}

DependentFields FieldNames(std::span<const char* const> fields) { return {fields.begin(), fields.end()}; }

// Reason i controls the i-th problem list and its other text and greys tab i+1, so the pairs
// follow the order of the reasons: reason 4, physical problems, greys PhysicalProb and
// OtherPhysicalProb on tab 5.
std::vector<DependentAnswers> ReferralDependents() {
  // The problems of each reason, on the tab after the reasons.
  constexpr std::pair<const char*, const char*> kProblems[] = {
      {"SchProb", "OtherSchProb"},         {"LangProb", "OtherLangProb"},
      {"SocialProb", "OtherSocialProb"},   {"LegalIssues", "OtherLegalIssues"},
      {"PhysicalProb", "OtherPhysicalProb"}, {"NeuroProb", "OtherNeuroProb"}};
  std::vector<DependentAnswers> rules;
  for (int reason = 0; reason < static_cast<int>(std::size(kProblems)); ++reason) {
    const auto& [list, other] = kProblems[reason];
    rules.push_back({.controller = "ReferralReason",
                     .allows = AllowsWhileTicked("ReferralReason", reason),
                     .dependents = {list, other},
                     .tabs = "tabReferral",
                     .tab = reason + 1});
  }
  return rules;
}

std::vector<DependentAnswers> PersonalDependents() {
  return {{.controller = "CurLivingArrangement",
           .allows = AllowsUnlessChosen("CurLivingArrangement", {kUnknownItem}),
           .dependents = {"LivingArrYears", "LivingArrMonths"}}};
}

// Program d of a person allows its years while that person's row has button 5 + d chosen; buttons
// 5 to 9 share one text, so numbers, not texts, tell them apart. A father at button 8 keeps
// FATYearsInMastersProgram and loses his other four.
std::vector<DependentAnswers> EducationDependents() {
  // Each highest-education row's years boxes, beside its degree buttons 5 to 9.
  constexpr std::pair<const char*, const char*> kPersons[] = {
      {"ClientEducation", "CL"}, {"FatherEducation", "FAT"}, {"MotherEducation", "MOT"}};
  constexpr const char* kPrograms[] = {"College2YrProgram", "College4YrProgram", "University4YrProgram",
                                       "MastersProgram", "DoctoralProgram"};
  constexpr int kFirstDegree = 5;
  std::vector<DependentAnswers> rules;
  for (const auto& [row, prefix] : kPersons) {
    for (int degree = 0; degree < static_cast<int>(std::size(kPrograms)); ++degree) {
      const std::string rowField = row;
      rules.push_back({.controller = row,
                       .allows = [rowField, button = kFirstDegree + degree](
                                     const HistoryRow& answers) { return answers.chosenButton(rowField) == button; },
                       .dependents = {std::string(prefix) + "YearsIn" + kPrograms[degree]}});
    }
  }
  // Each placement allows only its own grade box, and the unknown placement allows neither.
  rules.push_back({.controller = "Placement",
                   .allows = AllowsWhileChosen("Placement", {kClassPlacementItems.item(0)}),
                   .dependents = {"RegGradePlace"}});
  rules.push_back({.controller = "Placement",
                   .allows = AllowsWhileChosen("Placement", {kClassPlacementItems.item(1)}),
                   .dependents = {"SpecGradePlace"}});
  // Any text allows the number of times; an empty text clears it to Null.
  rules.push_back({.controller = "GradeRetain",
                   .allows = [](const HistoryRow& row) { return !row.text("GradeRetain").isEmpty(); },
                   .dependents = {"GradeRetainTimes"}});
  return rules;
}

// Diagnosed is in its own dependents: while the item is ticked, the list keeps that item alone,
// and the other condition and medication clear.
std::vector<DependentAnswers> HealthDependents() {
  return {{.controller = "Diagnosed",
           .allows = [](const HistoryRow& row) { return !row.ticked("Diagnosed", kNoMajorProblemsItem); },
           .dependents = {"Diagnosed", "OtherPsyDisorder", "Medication"},
           .controllerItem = kNoMajorProblemsItem}};
}

std::vector<DependentAnswers> WorkDependents() {
  const QString student = kNotEmployedItems.item(0);
  // With Employment unset the current job stays, since only out-of-work and unknown drop it, while
  // the performance answers, which need full- or part-time, clear.
  return {
      {.controller = "Employment",
       .allows = AllowsWhileChosen("Employment", {kEmploymentItems.item(0), kEmploymentItems.item(1)}),  // full-, part-time
       .dependents = {"PastAttend", "PastWorkAttendanceOther", "PastSocProb", "PastSocialDifficultiesOther",
                      "PastAccToClient", "PastWorkClientOther", "CurAttend", "CurrentWorkAttendanceOther",
                      "CurSocProb", "CurrentSocialDifficultiesOther", "CurAccToEmp", "CurrentWorkEmployerOther"},
       .tabs = "tabWork",
       .tab = 1},
      {.controller = "Employment",
       .allows = AllowsUnlessChosen("Employment", {kEmploymentItems.item(2), kUnknownItem}),  // not currently employed
       .dependents = {"CurJobDesc", "LenCurJob"}},
      {.controller = "NotEmployed",
       .allows = AllowsWhileChosen("NotEmployed", {student}),
       .dependents = {"GradeYear", "EdInst"}},
      {.controller = "NotEmployed",
       .allows = AllowsWhileChosen("NotEmployed", {student}),
       .dependents = {"PastSchAttend", "PastSchoolAttendanceOther", "PastSchSocial",
                      "PastSchoolSocialDifficultiesOther", "CurSchAttend", "CurrentSchoolAttendanceOther",
                      "CurSchSocial", "CurrentSchoolSocialDifficultiesOther"},
       .tabs = "tabWork",
       .tab = 2},
  };
}

// Item i of the eight difficulties greys tab i+1 of tabBehavior, so kRated keeps the order of the
// BehaviorProb items.
std::vector<DependentAnswers> BehaviorDependents() {
  // What each difficulty's tab rates, in the order of the difficulties.
  const DependentFields kRated[] = {FieldNames(kSpeechRows),
                           FieldNames(kExpressiveRows),
                           FieldNames(kReceptiveRows),
                           FieldNames(kAffectRows),
                           {"DominantLang", "DominantLangOther", "EngFluency"},
                           {"HearingAids", "HearingDiff"},
                           {"CorrectiveLenses", "VisionDiff"},
                           FieldNames(kMotorRows)};
  std::vector<DependentAnswers> rules;
  for (int item = 0; item < static_cast<int>(std::size(kRated)); ++item) {
    rules.push_back({.controller = "BehaviorProb",
                     .allows = AllowsWhileTicked("BehaviorProb", item),
                     .dependents = kRated[item],
                     .tabs = "tabBehavior",
                     .tab = item + 1});
  }
  return rules;
}

}  // namespace

// Built once, on the first call; the array is indexed by the table id, so the initializers must
// keep the order of HistoryTableId.
const std::vector<DependentAnswers>& DependentAnswersOf(HistoryTableId table) {
  static const std::vector<DependentAnswers> kByTable[kHistoryTableCount] = {
      ReferralDependents(), PersonalDependents(), EducationDependents(),
      HealthDependents(),   WorkDependents(),     BehaviorDependents()};
  return kByTable[static_cast<int>(table)];
}

FieldValue ClearedValue(const HistoryField& field) {
  switch (field.kind) {
    case HistoryControlKind::OptionList:
    case HistoryControlKind::ButtonRow:
      // The last index, the unknown item: a five-item list clears to 4.
      return field.items->count() - 1;
    case HistoryControlKind::CheckList:
      // A check list holds a bit mask; 0 ticks nothing.
      return 0;
    case HistoryControlKind::Text:
    case HistoryControlKind::Medication:
      return "";
    case HistoryControlKind::Number:
      return {};
  }
  return {};
}

std::vector<DisallowedAnswer> DisallowedAnswers(const HistoryRow& row) {
  std::vector<DisallowedAnswer> disallowed;
  for (const DependentAnswers& rule : DependentAnswersOf(row.table().id)) {
    // Each rule is judged on the row as given, before any clearing, so one rule's clearing cannot
    // change another's outcome in this call.
    if (rule.allows(row)) continue;
    for (const std::string& name : rule.dependents) {
      const HistoryField& field = row.table().field(name);
      // The list of the controlling item keeps that item ticked.
      const bool keepsItem = rule.controllerItem >= 0 && name == rule.controller;
      // The controlling item's bit alone: item 3 would give 8.
      disallowed.push_back({&field, keepsItem ? FieldValue(std::int64_t{1} << rule.controllerItem) : ClearedValue(field)});
    }
  }
  return disallowed;
}

// Clears a copy; the caller's row keeps the greyed answers.
HistoryRow WithDisallowedCleared(HistoryRow row) {
  for (const auto& [field, cleared] : DisallowedAnswers(row)) row.setValue(field->name, cleared);
  return row;
}
