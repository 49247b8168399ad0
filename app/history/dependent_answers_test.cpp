/*
 * Checks the clearing on rows built for each table: each case sets its controllers, then its
 * dependents, clears the row and compares every dependent and controller. A second test sweeps
 * every table's rules, checking that each controller names a field and that each list or
 * button-row dependent clears to an item reading unknown.
 */
#include "history/dependent_answers.h"

#include <gtest/gtest.h>

#include "history/history_items.h"

namespace {

// A field's value set, and what the row holds there after the clearing.
struct DependentFieldCase {
  const char* field;
  FieldValue given;
  FieldValue kept;
};

// `what` names the case in failure messages; controllers are set before dependents, so a field
// listed in both ends with the dependent's value.
struct DependentRowCase {
  const char* what;
  HistoryTableId table;
  std::vector<std::pair<const char*, FieldValue>> controllers;
  std::vector<DependentFieldCase> dependents;
};

TEST(DependentAnswers, AreClearedExactlyWhileTheirControllerDoesNotAllowThem) {
  // A default FieldValue, what a cleared number holds.
  const FieldValue null;
  // Worked values: Employment 2 is not currently employed, so PastAttend goes from 3 to 4, its
  // list's last index; ReferralReason 0b000001 ticks reason 0 only, so PhysicalProb, reason 4's
  // list, clears to 0; BehaviorProb 1 << 5 ticks hearing alone; FatherEducation 8 is button 5 + 3,
  // the masters programme; Diagnosed with bit 0 set keeps 1 alone.
  const DependentRowCase cases[] = {
      {"employed part-time: the work answers count",
       HistoryTableId::Work,
       {{"Employment", 1}},
       {{"PastAttend", 3, 3}, {"PastWorkAttendanceOther", "late", "late"}, {"CurJobDesc", "welder", "welder"}}},
      {"not currently employed: no work performance, no current job",
       HistoryTableId::Work,
       {{"Employment", 2}},
       {{"PastAttend", 3, 4},
        {"PastWorkAttendanceOther", "late", ""},
        {"CurJobDesc", "welder", ""},
        {"LenCurJob", 2, 5}}},
      {"employment not given: no work performance, a current job may be",
       HistoryTableId::Work,
       {},
       {{"CurAccToEmp", 1, 4}, {"CurJobDesc", "welder", "welder"}}},
      {"retired: no school answers",
       HistoryTableId::Work,
       {{"NotEmployed", 2}},
       {{"GradeYear", "junior", ""}, {"PastSchSocial", 5, 8}, {"CurrentSchoolSocialDifficultiesOther", "x", ""}}},
      {"a reason unticked drops its problems only",
       HistoryTableId::Referral,
       {{"ReferralReason", 0b000001}},
       {{"SchProb", 0b11, 0b11}, {"PhysicalProb", 0b100010, 0}, {"OtherPhysicalProb", "tremor", ""}}},
      {"a difficulty unticked goes back to unknown",
       HistoryTableId::Behavior,
       {{"BehaviorProb", 1 << 5}},
       {{"HearingAids", 1, 1}, {"VisionDiff", 0, 1}, {"SpeechRhythm", 1, 2}, {"DominantLangOther", "Tagalog", ""}}},
      {"a degree keeps only its own years",
       HistoryTableId::Education,
       {{"FatherEducation", 8}},
       {{"FATYearsInMastersProgram", "2", "2"},
        {"FATYearsInCollege2YrProgram", "1", ""},
        {"CLYearsInMastersProgram", "3", ""}}},
      {"no grades retained in: no number of times",
       HistoryTableId::Education,
       {{"GradeRetain", ""}, {"Placement", 0}},
       {{"GradeRetainTimes", 2.0, null}, {"RegGradePlace", "3-4", "3-4"}, {"SpecGradePlace", "5-6", ""}}},
      {"grades retained in keep their number",
       HistoryTableId::Education,
       {{"GradeRetain", "2nd"}},
       {{"GradeRetainTimes", 2.0, 2.0}}},
      {"no major medical problems: that item alone, no other condition, no medication",
       HistoryTableId::Health,
       {},
       {{"Diagnosed", 1 | 1 << 7 | 1 << 20, 1},
        {"OtherPsyDisorder", "lupus", ""},
        {"Medication", "7", ""},
        {"CurrentMed", "vitamins", "vitamins"}}},
      {"conditions diagnosed keep their medications",
       HistoryTableId::Health,
       {},
       {{"Diagnosed", 1 << 7 | 1 << 20, 1 << 7 | 1 << 20}, {"OtherPsyDisorder", "lupus", "lupus"}, {"Medication", "7", "7"}}},
      {"an unknown living arrangement has no length",
       HistoryTableId::Personal,
       {{"CurLivingArrangement", 6}, {"MartialStatus", 4}},
       {{"LivingArrYears", 3.0, null}, {"LivingArrMonths", 4.0, null}, {"QtyChildren", 2.0, 2.0}}},
  };
  for (const DependentRowCase& c : cases) {
    HistoryRow row(HistoryTableOf(c.table));
    for (const auto& [field, value] : c.controllers) row.setValue(field, value);
    for (const DependentFieldCase& dependent : c.dependents) row.setValue(dependent.field, dependent.given);
    const HistoryRow cleared = WithDisallowedCleared(row);
    for (const DependentFieldCase& dependent : c.dependents) {
      EXPECT_EQ(cleared.value(dependent.field), dependent.kept) << c.what << ": " << dependent.field;
    }
    // The clearing leaves every controller that is not also its own dependent as it was set.
    for (const auto& [field, value] : c.controllers) EXPECT_EQ(cleared.value(field), value) << c.what << ": " << field;
  }
}

TEST(DependentAnswers, ClearAListOrButtonRowToItsUnknownItem) {
  for (const HistoryTable* table : HistoryTables()) {
    for (const DependentAnswers& rule : DependentAnswersOf(table->id)) {
      EXPECT_NO_THROW(table->field(rule.controller)) << rule.controller;
      for (const std::string& name : rule.dependents) {
        const HistoryField& field = table->field(name);
        // Check lists clear to 0 rather than to an index, and fields without items have no unknown
        // item.
        if (field.items == nullptr || field.kind == HistoryControlKind::CheckList) continue;
        const int cleared = static_cast<int>(*ClearedValue(field).integer());
        // Lowered because some lists spell the item "Unknown".
        EXPECT_EQ(field.items->item(cleared).toLower(), kUnknownItem) << name;
      }
    }
  }
}

}  // namespace
