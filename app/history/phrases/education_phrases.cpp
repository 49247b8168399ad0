/*
 * Builds the phrase getters for the education table: each getter has a name and a function that
 * reads the table's answers and returns a text. The level marks come from one table of eleven
 * levels, and each level becomes a client, a father and a mother mark on its own row's button. The
 * parent "known" marks, typed boxes, lists, placement marks and condition marks follow. The
 * other-condition getters and the joined condition lists share the diagnosed and treated button
 * numbers. HighestEducationButton returns the chosen button of one of the three rows directly.
 */
#include "history/history_items.h"
#include "history/phrases/answer_wording.h"
#include "history/phrases/phrase_rules.h"
#include "history/phrases/screen_phrase_getters.h"
#include "joined_list.h"

namespace {

// Every getter and helper in this file reads this one table.
constexpr HistoryTableId kEducation = HistoryTableId::Education;

// The three highest-education rows share their twelve buttons; the last is
// "unknown".
int UnknownLevel() { return kHighestEducationItems.count() - 1; }

// The marks of one level of education, for the client's and each parent's row.
struct LevelMarks {
  // The button of the row that chooses this level. The entries run 0 through 10, so button 11
  // ("unknown") has no entry and sets no level mark.
  int button;
  // Getter names, one per person; each becomes a ButtonMark on ClientEducation, FatherEducation or
  // MotherEducation in turn.
  const char* client;
  const char* father;
  const char* mother;
};

// Eleven levels give 33 getters. Example: ClientEducation with button 8 sets GetClientEducMasters
// but not GetClientEducDoctoral, and sets no father or mother mark.
constexpr LevelMarks kLevelMarks[] = {
    {.button = 0,
     .client = "GetClientEducLessThan8th",
     .father = "GetFatherEducLessThan8th",
     .mother = "GetMotherEducLessThan8th"},
    {.button = 1,
     .client = "GetClientEduc8thTo11th",
     .father = "GetFatherEduc8thTo11th",
     .mother = "GetMotherEduc8thTo11th"},
    {.button = 2, .client = "GetClientEducGED", .father = "GetFatherEducGED", .mother = "GetMotherEducGED"},
    {.button = 3,
     .client = "GetClientEducHighSchool",
     .father = "GetFatherEducHighSchool",
     .mother = "GetMotherEducHighSchool"},
    {.button = 4,
     .client = "GetClientEducVocational",
     .father = "GetFatherEducVocational",
     .mother = "GetMotherEducVocational"},
    {.button = 5,
     .client = "GetClientEducCollege2Yr",
     .father = "GetFatherEducCollege2Yr",
     .mother = "GetMotherEducCollege2Yr"},
    {.button = 6,
     .client = "GetClientEducCollege4Yr",
     .father = "GetFatherEducCollege4Yr",
     .mother = "GetMotherEducCollege4Yr"},
    {.button = 7,
     .client = "GetClientEducUniversity4Yr",
     .father = "GetFatherEducUniversity4Yr",
     .mother = "GetMotherEducUniversity4Yr"},
    {.button = 8,
     .client = "GetClientEducMasters",
     .father = "GetFatherEducMasters",
     .mother = "GetMotherEducMasters"},
    {.button = 9,
     .client = "GetClientEducDoctoral",
     .father = "GetFatherEducDoctoral",
     .mother = "GetMotherEducDoctoral"},
    {.button = 10,
     .client = "GetClientEducOutsideCountry",
     .father = "GetFatherEducOutsideCountry",
     .mother = "GetMotherEducOutsideCountry"},
};

// A parent's education counts as known unless "unknown" is chosen, so a row
// with no choice is known.
struct ParentEducationKnown {
  // Name of the getter that answers this mark.
  const char* getter;
  // The education row whose chosen button is compared with UnknownLevel().
  const char* row;
};

// Each getter reads only its own row, so FatherEducation at 11 clears GetFatherEducKnown but
// leaves GetMotherEducKnown set.
constexpr ParentEducationKnown kParentEducationKnown[] = {
    {.getter = "GetFatherEducKnown", .row = "FatherEducation"},
    {.getter = "GetMotherEducKnown", .row = "MotherEducation"},
};

// The earlier diagnosis and treatment rows: "Previous Diagnosis" (button 0),
// "Received Treatment" (1), "Unknown" (2).
constexpr int kDiagnosed = 0;
// Button 2 ("Unknown") has no constant, so no getter below marks it and ConditionList never lists
// a condition under it.
constexpr int kTreated = 1;

struct EarlierCondition {
  // The row whose chosen button ConditionList compares; kConditionMarks uses the same row names.
  const char* row;
  const char* name;  // the condition as a sentence names it in the schooling lists
};

// The two named conditions; the third row's condition is typed into its box.
constexpr EarlierCondition kNamedConditions[] = {
    {.row = "LearnDisable", .name = "a learning disability"},
    {.row = "ADH", .name = "ADHD"},
};
// The row that holds the diagnosed or treated button for the typed condition; the box below holds
// its text.
constexpr const char* kOtherConditionRow = "Other";
constexpr const char* kOtherConditionBox = "ClassPlaceOther";

// The other condition's text as typed, when its row has `button` chosen.
QString OtherConditionText(const HistoryAnswers& answers, int button) {
  const HistoryRow& row = answers.row(kEducation);
  // Unless the row has exactly `button` chosen, the box is ignored and the text is empty.
  if (row.chosenButton(kOtherConditionRow) != button) return {};
  // Spaces are kept, so " dyslexia " comes back as " dyslexia "; ConditionList trims the text
  // itself.
  return BoxText(row, kOtherConditionBox, TextForm::AsTyped);
}

// The conditions whose row has `button` chosen: the named ones, then the
// other condition's trimmed text when it is not empty.
QString ConditionList(const HistoryAnswers& answers, int button) {
  const HistoryRow& row = answers.row(kEducation);
  QStringList conditions;
  // The named conditions come first, in table order, so a learning disability always precedes
  // ADHD.
  for (const EarlierCondition& condition : kNamedConditions) {
    if (row.chosenButton(condition.row) == button) conditions << QString::fromLatin1(condition.name);
  }
  // Trimming here drops a box holding only whitespace, so "   " adds nothing to the list.
  const QString other = OtherConditionText(answers, button).trimmed();
  if (!other.isEmpty()) conditions << other;
  // Example: LearnDisable 0, ADH 0 and Other 0 with " dyslexia " give "a learning disability, ADHD
  // and dyslexia". When no row matches, the result is "".
  return JoinedList(conditions);
}

}  // namespace

std::optional<int> HighestEducationButton(const HistoryAnswers& answers, PhraseSource::EducationRow row) {
  // Indexed by the enum's integer value, so this order must match Client, Father, Mother in
  // PhraseSource::EducationRow.
  static constexpr const char* kRows[] = {"ClientEducation", "FatherEducation", "MotherEducation"};
  // The button is returned as it is: a row with no choice gives nullopt, and "unknown" gives 11
  // rather than nullopt.
  return answers.row(kEducation).chosenButton(kRows[static_cast<int>(row)]);
}

std::vector<PhraseGetter> EducationPhraseGetters() {
  // AsTyped keeps spaces and Trimmed strips them. So " 3-5 " in RegGradePlace stays " 3-5 ", while
  // " 6-8 " in SpecGradePlace gives "6-8".
  static constexpr BoxPhrase kBoxes[] = {
      {.getter = "GetUniversityYears", .box = "CLYearsInUniversity4YrProgram", .form = TextForm::Trimmed},
      {.getter = "GetDoctoralYears", .box = "CLYearsInDoctoralProgram", .form = TextForm::Trimmed},
      {.getter = "GetRegularPlacementGrades", .box = "RegGradePlace", .form = TextForm::AsTyped},
      {.getter = "GetSpecialPlacementGrades", .box = "SpecGradePlace", .form = TextForm::Trimmed},
      {.getter = "GetRetentionGrades", .box = "GradeRetain", .form = TextForm::Trimmed},
      {.getter = "GetRetentionTimes", .box = "GradeRetainTimes", .form = TextForm::Trimmed},
      {.getter = "GetSubjectStrengths", .box = "FavSub", .form = TextForm::Trimmed},
      {.getter = "GetSubjectWeaknesses", .box = "DifficultSub", .form = TextForm::Trimmed},
      {.getter = "GetGradePointAverage", .box = "GPA", .form = TextForm::AsTyped},
  };
  // As the tests show, Attended button 1 gives its own item text. Button 3 takes
  // SchoolsAttendedOther trimmed, and whitespace alone gives "". Button 4 gives "".
  static constexpr ListOrOtherPhrase kListsWithOther[] = {
      {.getter = "GetSchoolsAttended",
       .list = "Attended",
       .other = "SchoolsAttendedOther",
       .form = TextForm::Trimmed,
       .unknown = "unknown"},
  };
  // Both marks read the Placement list: item 0 sets only the regular mark, 1 only the special
  // mark, and 2 neither.
  static constexpr ChosenItemMark kPlacementMarks[] = {
      {.getter = "GetRegularPlacement", .list = "Placement", .item = "regular education placement"},
      {.getter = "GetSpecialPlacement", .list = "Placement", .item = "special education placement"},
  };
  // A condition row has one chosen button, so its diagnosed and treated marks are never set
  // together.
  static constexpr ButtonMark kConditionMarks[] = {
      {.getter = "GetLearnDisabDiagnosed", .row = "LearnDisable", .button = kDiagnosed},
      {.getter = "GetLearnDisabTreated", .row = "LearnDisable", .button = kTreated},
      {.getter = "GetADHDDiagnosed", .row = "ADH", .button = kDiagnosed},
      {.getter = "GetADHDTreated", .row = "ADH", .button = kTreated},
  };

  std::vector<PhraseGetter> getters;
  for (const LevelMarks& level : kLevelMarks) {
    getters.push_back(MakeGetter(kEducation, ButtonMark{level.client, "ClientEducation", level.button}));
    getters.push_back(MakeGetter(kEducation, ButtonMark{level.father, "FatherEducation", level.button}));
    getters.push_back(MakeGetter(kEducation, ButtonMark{level.mother, "MotherEducation", level.button}));
  }
  for (const ParentEducationKnown& known : kParentEducationKnown) {
    // `known` is captured by value and holds only pointers to string literals, so the lambda stays
    // valid after the loop.
    getters.push_back({.name = known.getter, .answer = [known](const HistoryAnswers& answers) {
                         // Only the father and mother rows get a "known" mark; the client row has
                         // none.
                         return Mark(answers.row(kEducation).chosenButton(known.row) != UnknownLevel());
                       }});
  }
  AddGetters(getters, kEducation, kBoxes);
  AddGetters(getters, kEducation, kListsWithOther);
  AddGetters(getters, kEducation, kPlacementMarks);
  AddGetters(getters, kEducation, kConditionMarks);
  // These two answer the typed text untrimmed, and only when the Other row has the diagnosed or
  // the treated button.
  getters.push_back({.name = "GetOtherDiagnosisText",
                     .answer = [](const HistoryAnswers& answers) { return OtherConditionText(answers, kDiagnosed); }});
  getters.push_back({.name = "GetOtherTreatmentText",
                     .answer = [](const HistoryAnswers& answers) { return OtherConditionText(answers, kTreated); }});
  // Both lists use the same two button numbers, so a condition appears in at most one of the
  // diagnoses and the treatments.
  getters.push_back({.name = "GetSchoolingDiagnoses",
                     .answer = [](const HistoryAnswers& answers) { return ConditionList(answers, kDiagnosed); }});
  getters.push_back({.name = "GetSchoolingTreatments",
                     .answer = [](const HistoryAnswers& answers) { return ConditionList(answers, kTreated); }});
  // The typed grades and number of times in the words of a sentence.
  static constexpr struct {
    const char* getter;
    const char* box;
    // Receives the box text already trimmed and returns the sentence's wording of it.
    QString (*words)(const QString&);
  } kWorded[] = {
      {.getter = "GetRegularPlacementGradeWords", .box = "RegGradePlace", .words = GradesInWords},
      {.getter = "GetSpecialPlacementGradeWords", .box = "SpecGradePlace", .words = GradesInWords},
      {.getter = "GetRetentionGradeWords", .box = "GradeRetain", .words = GradesInWords},
      {.getter = "GetRetentionTimesWords", .box = "GradeRetainTimes", .words = TimesInWords},
  };
  for (const auto& worded : kWorded) {
    getters.push_back({.name = worded.getter, .answer = [worded](const HistoryAnswers& answers) {
                         // Trimmed is used even for RegGradePlace, whose plain getter in kBoxes
                         // keeps spaces, so the two getters of that box can answer differently.
                         return worded.words(BoxText(answers.row(kEducation), worded.box, TextForm::Trimmed));
                       }});
  }
  return getters;
}
