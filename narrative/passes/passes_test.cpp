// The shared token passes over plain text, with table fakes of the case.

#include <gtest/gtest.h>

#include "background_pass.h"
#include "case_info_pass.h"
#include "plain_token_target.h"
#include "score_pass.h"
#include "table_phrase_source.h"
#include "table_score_source.h"

namespace {

// Each test owns one set of fakes, and their values carry over between the runs within that test.
class PassTest : public ::testing::Test {
 protected:
  // The sources are built from the fakes' current values on each call, so a value set between two
  // runs shows in the second. The pass rewrites a plain-text target, whose final text is returned.
  QString run(const TokenPass& pass, const QString& text) {
    const NarrativeSources sources{.scores = scores, .phrases = phrases, .clock = clock};
    const PassInputs inputs{sources, states, writers};
    PlainTokenTarget target(text);
    pass.run(inputs, target);
    return target.text();
  }

  TableScoreSource scores;
  TablePhraseSource phrases;
  // @REPORTDATE reads this fixed day, so in date format 0 it prints as 01/02/2024.
  FixedClock clock{QDate(2024, 1, 2)};
  NarrativeStates states;
  NarrativeWriters writers;
};

TEST_F(PassTest, PronounsFollowTheSexValue) {
  const QString text = "@His @his @He @he @him @himself @Mr. @male @sex @SEX";
  // Sex value 0 picks the female set. @SEX gives the sex text as it stands and @sex gives it in
  // lower case, so "Female" yields "Female" and "female".
  scores.setText("GetCaseSex", {}, "Female").setNumber("GetCaseSexValue", {}, 0);
  EXPECT_EQ(run(CaseInfoPass(), text), "Her her She she her herself Ms. female female Female");
  // The chained setters overwrite both values before the second run.
  scores.setText("GetCaseSex", {}, "Male").setNumber("GetCaseSexValue", {}, 1);
  EXPECT_EQ(run(CaseInfoPass(), text), "His his He he him himself Mr. male male Male");
}

TEST_F(PassTest, CaseInformationNamesDatesAndAge) {
  scores.setText("GetCaseFirstName", {}, "Ann")
      .setText("GetCaseMiddleInitial", {}, "")
      .setText("GetCaseLastName", {}, "Lee")
      .setText("GetCaseID", {}, "A-17")
      .setText("GetCaseDateOfBirth", {}, "3/4/1980")
      .setText("GetCaseExaminer", {}, "R. Diaz")
      .setText("GetCaseExaminerTitle", {}, "Psychologist")
      .setText("GetZantDateOfTest", {}, "12/1/2023")
      .setText("GetMoxDateOfTest", {}, "12/8/2023");
  phrases.setClientAge(43);
  // @MI is empty, so the blanks on either side stay and "Ann  Lee" keeps two. "3/4/1980" gains
  // leading zeros, and both @AGE and @age take the phrase source's age of 43.
  EXPECT_EQ(run(CaseInfoPass(), "@FNAME @MI @LNAME (@ID), born @BIRTHDATE, @AGE/@age; "
                                "@EXAMINER, @EXAMINER_TITLE; @ZANTDATE, @MOXDATE; @REPORTDATE"),
            "Ann  Lee (A-17), born 03/04/1980, 43/43; R. Diaz, Psychologist; 12/01/2023, 12/08/2023; 01/02/2024");
}

// Every date of a report in the case's one date format, whatever form the library gives it in.
TEST_F(PassTest, EveryDateInTheCasesDateFormat) {
  scores.setText("GetCaseDateOfBirth", {}, "6/14/1979").setText("GetZantDateOfTest", {}, "");
  // Format 0 puts the month first, 1 the year first and 2 the day first, and each pads day and
  // month to two digits.
  const struct {
    int format;
    const char* expected;
  } cases[] = {{0, "06/14/1979; 01/02/2024\n"}, {1, "1979/06/14; 2024/01/02\n"}, {2, "14/06/1979; 02/01/2024\n"}};
  for (const auto& c : cases) {
    NarrativeOptions options;
    options.dateFormat = c.format;
    // Unlike run(), these sources name the options, so the format under test reaches every date
    // row.
    const NarrativeSources sources{.scores = scores, .phrases = phrases, .options = options, .clock = clock};
    // A heading line whose date is empty goes.
    PlainTokenTarget target("@BIRTHDATE; @REPORTDATE\nZANT-III given on: @ZANTDATE");
    CaseInfoPass().run(PassInputs{sources, states, writers}, target);
    // The heading line with the empty ZANT-III date goes, but the newline that ended the first
    // line stays at the end.
    EXPECT_EQ(target.text(), c.expected) << c.format;
  }
}

TEST_F(PassTest, LongerTokensComeBeforeTheTokensThatBeginThem) {
  phrases.setText("GetBehaviorProblemOther", "restless")
      .setText("GetBehaviorProblemList", "hearing and vision")
      .setText("GetSchoolingTreatments", "ADHD")
      .setText("GetSchoolsAttended", "public schools");
  // Each longer token comes before the shorter one that begins it. In the other order,
  // "@BEHAVIOR_CLIENT_OTHER" would become the value of "@BEHAVIOR_CLIENT" followed by "_OTHER".
  EXPECT_EQ(run(BackgroundPass(), "@BEHAVIOR_CLIENT_OTHER; @BEHAVIOR_CLIENT; @SCHOOLING_TREATMENT; @SCHOOLING"),
            "restless; hearing and vision; ADHD; public schools");

  states.zant.partOfReport = true;
  states.zant.ClassFSIQ = "Average";
  states.zant.FSIQ = 104;
  // With @FSIQ first, "@FSIQRange" would read "104Range". Both class tokens give ClassFSIQ once
  // the ZANT-III part is in the report.
  EXPECT_EQ(run(ScorePass(), "@RangeFSIQ, @FSIQRange, @FSIQ"), "Average, Average, 104");
}

TEST_F(PassTest, TheChildrenTokenTakesTheBlankAfterIt) {
  phrases.setText("GetChildrenNumber", "2");
  // The replaced token carries the blank after it, so "@PERSONAL_CHILDREN_NUMBER children" becomes
  // "2children". When a full stop follows the token instead, nothing matches and the token stays
  // as written.
  EXPECT_EQ(run(BackgroundPass(), "has @PERSONAL_CHILDREN_NUMBER children"), "has 2children");
  EXPECT_EQ(run(BackgroundPass(), "children: @PERSONAL_CHILDREN_NUMBER."), "children: @PERSONAL_CHILDREN_NUMBER.");
}

TEST_F(PassTest, AgesAreTheirYears) {
  scores.setText("GetZantAge", {}, "34 years, 2 months").setText("GetMoxAge", {}, "");
  // The first two characters of "34 years, 2 months" give 34, and an empty age text stays empty.
  EXPECT_EQ(run(ScorePass(), "[@ZANTAGE] [@MOXAGE]"), "[34] []");
}

TEST_F(PassTest, ClassesOfIndexesAndTheirPlaceholders) {
  // A missing memory index has no class at all.
  writers.compositeClassification = [](int score) { return score >= 90 ? QString("Average") : QString("Low"); };
  // Index 5 holds 95, which the fake classifier (90 or more) calls Average. The composite index 6
  // is unset, so @PSIRANGE gets its placeholder. The 82 that @GM_CLASS reads classes as Low, and
  // the other two memory classes come out empty.
  scores.setText("GetZantCompositeIQIndex", {5}, "95").setText("GetMoxPrimaryIndex", {6}, "82");
  EXPECT_EQ(run(ScorePass(), "@WMIRANGE @PSIRANGE @GM_CLASS @WM_CLASS @IMM_CLASS"),
            "Average NO_PSI_RANGE Low  ");
}

TEST_F(PassTest, ABatteryOutsideTheReportLeavesItsStateTokensEmpty) {
  states.mox = {.IMM = 101, .GM = 99, .WM = 97, .AbilityName = "FSIQ", .GMBaseRate = "15"};
  states.zant = {.FSIQ = 104, .VIQ = 100, .PIQ = 108, .ClassFSIQ = "Average"};
  const QString text = "@WMSS @IMMSS @GMSS @IQSPEC @IQ_GM_baserate @FSIQ @VIQ @PIQ @RangeFSIQ";
  // All nine tokens come out empty while partOfReport is false, though every field holds a value,
  // so only the eight separating blanks remain.
  EXPECT_EQ(run(ScorePass(), text), "        ");
  states.mox.partOfReport = true;
  states.zant.partOfReport = true;
  // The same fields print once each battery is part of the report.
  EXPECT_EQ(run(ScorePass(), text), "97 101 99 FSIQ 15 104 100 108 Average");
}

}  // namespace
