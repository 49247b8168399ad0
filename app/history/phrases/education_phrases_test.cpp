/*
 * Tests the education phrase getters by building answers from row and value entries and checking
 * the text each getter returns, where "X" is a set mark and "" an unset one. The cases cover the
 * level marks of the three education rows, the parent "known" marks and the raw highest-education
 * button. They also cover the typed and listed schooling answers and the earlier diagnosis and
 * treatment getters with their joined lists.
 */
#include "history/phrases/phrase_test_cases.h"

namespace {

// A mark reads only its own row and button: the mother's vocational button leaves the client's and
// father's vocational marks unset, and Masters (8) does not set Doctoral.
TEST(EducationPhrases, MarkTheLevelChosenInEachRow) {
  const PhraseCase cases[] = {
      {"GetMotherEducVocational", {{E, "MotherEducation", 4}}, "X"},
      {"GetClientEducVocational", {{E, "MotherEducation", 4}}, ""},
      {"GetFatherEducVocational", {{E, "MotherEducation", 4}}, ""},
      {"GetClientEducLessThan8th", {{E, "ClientEducation", 0}}, "X"},
      {"GetClientEducMasters", {{E, "ClientEducation", 8}}, "X"},
      {"GetClientEducDoctoral", {{E, "ClientEducation", 8}}, ""},
      {"GetFatherEducOutsideCountry", {{E, "FatherEducation", 10}}, "X"},
      {"GetMotherEducCollege2Yr", {{E, "MotherEducation", 5}}, "X"},
      {"GetFatherEducUniversity4Yr", {{E, "FatherEducation", 7}}, "X"},
  };
  ExpectPhrases(cases);
}

// Each button of a row sets exactly one level mark; "unknown" and no choice set none.
TEST(EducationPhrases, EachButtonSetsOneLevelMarkOfItsRow) {
  // Pairs each row with the person word that its mark names must start with.
  const struct {
    const char* row;
    const char* person;
  } rows[] = {{"ClientEducation", "Client"}, {"FatherEducation", "Father"}, {"MotherEducation", "Mother"}};
  for (const auto& row : rows) {
    // Buttons 0 to 11 cover all twelve; 11 is "unknown" and must set no mark.
    for (int button = 0; button <= 11; ++button) {
      const HistoryPhraseSource phrases = PhrasesOf({{E, row.row, button}});
      QStringList set;
      // Counts every level mark that is set, across all three rows, so a button that also set
      // another row's mark would fail the size check.
      for (const std::string& mark : LevelMarkNames()) {
        if (phrases.isSet(mark)) set << QString::fromStdString(mark);
      }
      const int expected = button == 11 ? 0 : 1;
      // Stops this test at the first wrong row and button and prints the marks that were set.
      ASSERT_EQ(set.size(), expected) << row.row << " " << button << ": " << set.join(' ').toStdString();
      if (expected == 1) {
        // The single mark must belong to the chosen row's person, for example "GetFather..." for
        // FatherEducation.
        EXPECT_TRUE(set.front().startsWith(QStringLiteral("Get") + row.person)) << button;
      }
    }
  }
  // With no answers at all, no level mark is set.
  const HistoryPhraseSource none = PhrasesOf({});
  for (const std::string& mark : LevelMarkNames()) EXPECT_FALSE(none.isSet(mark)) << mark;
}

// With no answers both parents count as known. The father's 11 leaves the mother known, and any
// level other than 11 stays known.
TEST(EducationPhrases, AParentsEducationIsKnownUnlessUnknownIsChosen) {
  const PhraseCase cases[] = {
      {"GetFatherEducKnown", {}, "X"},
      {"GetMotherEducKnown", {}, "X"},
      {"GetFatherEducKnown", {{E, "FatherEducation", 11}}, ""},
      {"GetMotherEducKnown", {{E, "FatherEducation", 11}}, "X"},
      {"GetMotherEducKnown", {{E, "MotherEducation", 11}}, ""},
      {"GetFatherEducKnown", {{E, "FatherEducation", 10}}, "X"},
      {"GetMotherEducKnown", {{E, "MotherEducation", 0}}, "X"},
  };
  ExpectPhrases(cases);
}

TEST(EducationPhrases, AnswerTheHighestEducationButtonOfEachRow) {
  // nullptr leaves FatherEducation with no choice.
  const HistoryPhraseSource phrases =
      PhrasesOf({{E, "ClientEducation", 8}, {E, "MotherEducation", 11}, {E, "FatherEducation", nullptr}});
  using Row = PhraseSource::EducationRow;
  EXPECT_EQ(phrases.highestEducation(Row::Client), 8);
  // No choice gives nullopt, while the mother's "unknown" button comes back as 11.
  EXPECT_EQ(phrases.highestEducation(Row::Father), std::nullopt);
  EXPECT_EQ(phrases.highestEducation(Row::Mother), 11);
}

// Spaces are trimmed except in the AsTyped boxes, so RegGradePlace keeps " 3-5 ". Numbers lose a
// zero fraction, so 2.0 gives "2" and 3.5 gives "3.5". An absent answer gives "".
TEST(EducationPhrases, GiveTheSchoolingAnswers) {
  const PhraseCase cases[] = {
      {"GetUniversityYears", {{E, "CLYearsInUniversity4YrProgram", " 3 "}}, "3"},
      {"GetDoctoralYears", {{E, "CLYearsInDoctoralProgram", "2"}}, "2"},
      {"GetSchoolsAttended", {{E, "Attended", 1}}, "more than one school during the current school year"},
      {"GetSchoolsAttended", {{E, "Attended", 3}, {E, "SchoolsAttendedOther", " home schooled "}}, "home schooled"},
      {"GetSchoolsAttended", {{E, "Attended", 3}, {E, "SchoolsAttendedOther", "  "}}, ""},
      {"GetSchoolsAttended", {{E, "Attended", 4}}, ""},
      {"GetRegularPlacement", {{E, "Placement", 0}}, "X"},
      {"GetSpecialPlacement", {{E, "Placement", 0}}, ""},
      {"GetSpecialPlacement", {{E, "Placement", 1}}, "X"},
      {"GetRegularPlacement", {{E, "Placement", 2}}, ""},
      {"GetSpecialPlacement", {{E, "Placement", 2}}, ""},
      {"GetRegularPlacementGrades", {{E, "RegGradePlace", " 3-5 "}}, " 3-5 "},
      {"GetSpecialPlacementGrades", {{E, "SpecGradePlace", " 6-8 "}}, "6-8"},
      {"GetRetentionGrades", {{E, "GradeRetain", " 2nd "}}, "2nd"},
      {"GetRetentionTimes", {{E, "GradeRetainTimes", 2.0}}, "2"},
      {"GetRetentionTimes", {}, ""},
      {"GetSubjectStrengths", {{E, "FavSub", " art "}}, "art"},
      {"GetSubjectWeaknesses", {{E, "DifficultSub", " algebra "}}, "algebra"},
      {"GetGradePointAverage", {{E, "GPA", 3.5}}, "3.5"},
      {"GetGradePointAverage", {}, ""},
  };
  ExpectPhrases(cases);
}

// The typed other text is answered untrimmed, and only when Other has the matching button. The
// joined lists trim it and drop it when blank, joining two items with "and" and three as "a, b and
// c".
TEST(EducationPhrases, GiveEarlierDiagnosesAndTreatments) {
  const PhraseCase cases[] = {
      {"GetLearnDisabDiagnosed", {{E, "LearnDisable", 0}}, "X"},
      {"GetLearnDisabTreated", {{E, "LearnDisable", 0}}, ""},
      {"GetLearnDisabTreated", {{E, "LearnDisable", 1}}, "X"},
      {"GetLearnDisabDiagnosed", {{E, "LearnDisable", 2}}, ""},
      {"GetADHDDiagnosed", {{E, "ADH", 0}}, "X"},
      {"GetADHDTreated", {{E, "ADH", 1}}, "X"},
      {"GetADHDTreated", {}, ""},
      {"GetOtherDiagnosisText", {{E, "Other", 0}, {E, "ClassPlaceOther", " dyslexia "}}, " dyslexia "},
      {"GetOtherDiagnosisText", {{E, "Other", 1}, {E, "ClassPlaceOther", "dyslexia"}}, ""},
      {"GetOtherTreatmentText", {{E, "Other", 1}, {E, "ClassPlaceOther", " dyslexia "}}, " dyslexia "},
      {"GetOtherTreatmentText", {{E, "Other", 2}, {E, "ClassPlaceOther", "dyslexia"}}, ""},
      {"GetSchoolingDiagnoses", {{E, "LearnDisable", 0}, {E, "ADH", 0}}, "a learning disability and ADHD"},
      {"GetSchoolingDiagnoses",
       {{E, "LearnDisable", 0}, {E, "ADH", 0}, {E, "Other", 0}, {E, "ClassPlaceOther", " dyslexia "}},
       "a learning disability, ADHD and dyslexia"},
      {"GetSchoolingDiagnoses",
       {{E, "LearnDisable", 0}, {E, "ADH", 0}, {E, "Other", 0}, {E, "ClassPlaceOther", "   "}},
       "a learning disability and ADHD"},
      {"GetSchoolingDiagnoses", {{E, "LearnDisable", 1}, {E, "ADH", 2}}, ""},
      {"GetSchoolingTreatments",
       {{E, "LearnDisable", 0}, {E, "ADH", 1}, {E, "Other", 1}, {E, "ClassPlaceOther", "tutoring"}},
       "ADHD and tutoring"},
  };
  ExpectPhrases(cases);
}

}  // namespace
