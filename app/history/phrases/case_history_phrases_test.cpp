// The phrase getters over the real history screens: what the examiner
// enters and saves is what the reports read.

#include "history/phrases/case_history_phrases.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "check_list.h"
#include "fixture_paragraphs.h"
#include "library/scoring_library.h"
#include "report_text_check.h"
#include "number_box.h"
#include "option_button_row.h"
#include "option_list.h"
#include "reports/display_report.h"
#include "reports/narrative_reports.h"
#include "reports/narrative_window.h"
#include "reports/report_state.h"
#include "reports/report_windows.h"
#include "rich_text_editor.h"
#include "screens/history/behavior_screen.h"
#include "screens/history/education_screen.h"
#include "screens/history/health_screen.h"
#include "screens/history/personal_screen.h"
#include "screens/history/referral_screen.h"
#include "screens/history/work_screen.h"
#include "table_score_source.h"
#include "testing/history_screens_fixture.h"
#include "text_box.h"

namespace {

class CaseHistoryPhrasesTest : public HistoryScreensFixture {
 protected:
  // Builds a new source on each call, over the global report selection and the fixture's score
  // table, so each test calls it only after entering its answers.
  std::unique_ptr<HistoryPhraseSource> phrases() { return CaseHistoryPhrases(gReportSelection, scores); }

  // Fills one answer or more on each history screen, through Next, and leaves the last.
  void fillEveryScreen() {
    // Screen numbers 4 to 9 are the history screens here; the same range is unloaded in the first
    // test.
    auto* referral = show<ReferralScreen>(4);
    // The spaces around the typed text are expected to be trimmed: GetReferralName gives the name
    // without them.
    enter(referral->txtRefSource, " Dr. Okafor ");
    // The value is a bit mask of ticked items: 1u | 1u << 5 is 33, which ticks items 0 and 5.
    referral->chklstReasonForReferral->setValue(1u | 1u << 5);  // school-related, neurological
    referral->problemLists[0]->setValue(1u | 1u << 7);          // academic problems, other
    // The typed other text takes the place of the ticked "other" item, trimmed, giving "academic
    // problems and reading delays".
    enter(referral->otherBoxes[0], "  reading delays ");
    referral->problemLists[5]->setValue(1u << 1);  // brain insult (e.g., ...)
    // Next moves to the following screen, so each part below takes the active screen and asserts
    // its type; an ASSERT only returns from this helper, so callers check HasFailure.
    referral->cmdNext->click();

    auto* personal = qobject_cast<PersonalScreen*>(Screens().active());
    ASSERT_NE(personal, nullptr);
    // The blank entry selects "other", so the typed "widowed" is what GetMaritalStatus gives.
    personal->optlstMaritalStatus->setValue(" ");
    enter(personal->txtMaritalStatusOther, " widowed ");
    enter(personal->txtNumChildren, "3");
    personal->optlstEthnicity->setValue("Hispanic");
    personal->cmdNext->click();

    auto* education = qobject_cast<EducationScreen*>(Screens().active());
    ASSERT_NE(education, nullptr);
    // Client at 8 is expected to give GetClientEducMasters "X" and highestEducation 8; the
    // father's row is left unchosen on purpose.
    education->educationRows[EducationScreen::kClient]->choose(8);
    education->educationRows[EducationScreen::kMother]->choose(4);
    // Both diagnosis rows at button 0 are expected to join as "a learning disability and ADHD".
    education->optLearnDisab->choose(0);
    education->optADHD->choose(0);
    education->cmdNext->click();

    auto* health = qobject_cast<HealthScreen*>(Screens().active());
    ASSERT_NE(health, nullptr);
    // The screen opens with "no major medical problems" ticked, so this click clears it and
    // diabetes is the only diagnosis left.
    health->chkNoMedProblems->click();
    health->chklstMeds->setValue(1u << 7);  // diabetes
    // Box 7 matches bit 7 of the list, so the treated conditions also read "diabetes".
    health->chkMeds[7]->click();
    health->cmdNext->click();

    auto* work = qobject_cast<WorkScreen*>(Screens().active());
    ASSERT_NE(work, nullptr);
    work->optlstEmployment->setValue("not currently employed");
    work->optlstNotEmployed->setValue("retired");
    work->cmdNext->click();

    auto* behavior = qobject_cast<BehaviorScreen*>(Screens().active());
    ASSERT_NE(behavior, nullptr);
    behavior->list("optlstTimeOfArrival")->setValue("late");
    // Bits 5 and 7 match kHearingProblem and kMotorProblem, which gives the hearing and motor
    // truths checked later.
    behavior->chklstBehaviorProblems->setValue(1u << 5 | 1u << 7);  // hearing, motor
    behavior->list("optlstHearingAids")->setValue("worn but did not compensate adequately for hearing problems");
    // Button 1 of a motor row is the "mild" button in kItemLists, so GetMotorMildItems gives
    // "arthritis".
    behavior->row("optMotorArthritis")->choose(1);
    behavior->row("optPerson")->choose(1);
    // Only person and place are set; time and situation are expected among the unknown items,
    // which makes GetOrientationKnown "X".
    behavior->row("optPlace")->choose(1);
    // Leaving the last screen stores its answers, as Next did for the earlier screens.
    leave();
  }

  // Fills the four background screens with answers of every kind: listed
  // items, typed other texts, counts and lengths.
  void fillBackgroundScreens() {
    auto* personal = show<PersonalScreen>(5);
    personal->optlstMaritalStatus->setValue("married");
    personal->optlstLivingArrange->setValue("with spouse/children");
    // Years and months are expected back as "6 years and 1 month".
    enter(personal->txtLivingYrs, "6");
    enter(personal->txtLivingMonths, "1");
    enter(personal->txtNumChildren, "2");
    personal->optlstEthnicity->setValue("Hispanic");
    personal->cmdNext->click();

    auto* education = qobject_cast<EducationScreen*>(Screens().active());
    ASSERT_NE(education, nullptr);
    education->educationRows[EducationScreen::kClient]->choose(3);
    education->educationRows[EducationScreen::kMother]->choose(3);
    education->educationRows[EducationScreen::kFather]->choose(10);
    education->optlstClassPlace->setValue("regular education placement");
    // The range "1-6" is expected to read as "grades 1 through 6".
    enter(education->txtRegEdPlaceGrades, "1-6");
    enter(education->txtSchRetainedGrades, "3");
    enter(education->txtSchRetentionTimes, "1");
    education->optLearnDisab->choose(0);
    // ADHD at button 1 rather than 0 changes its wording: the sentence names a past diagnosis of a
    // learning disability but treatment received for ADHD.
    education->optADHD->choose(1);
    education->cmdNext->click();

    auto* health = qobject_cast<HealthScreen*>(Screens().active());
    ASSERT_NE(health, nullptr);
    health->optlstAccording->setValue("Physician");
    health->chkNoMedProblems->click();
    // Bit 20 is the "other" item, whose typed text " lupus " appears trimmed in its own sentence.
    health->chklstMeds->setValue(1u << 4 | 1u << 7 | 1u << 20);  // asthma/COPD, diabetes, other
    enter(health->txtPsyDis, " lupus ");
    health->chkMeds[7]->click();
    enter(health->txtListMedications, "metformin");
    health->cmdNext->click();

    auto* work = qobject_cast<WorkScreen*>(Screens().active());
    ASSERT_NE(work, nullptr);
    work->optlstEmployment->setValue("full-time");
    work->optlstLengthCurJob->setValue("2-5 years");
    work->optlstLengthPrevJob->setValue("6-10 years");
    enter(work->txtPreviousJobDesc, "warehouse clerk");
    enter(work->txtCurrentJobDesc, "bookkeeper");
    // List 0 and list 3 are joined in one work-attendance sentence, past and current.
    work->workLists[0]->setValue("excellent work attendance record");
    work->workLists[3]->setValue("frequent absences from work");
    work->workLists[1]->setValue("no social difficulties");
    // The blank entry selects "other", so the sentence quotes workOtherBoxes[4] instead of a
    // listed item.
    work->workLists[4]->setValue(" ");
    enter(work->workOtherBoxes[4], "withdrawn from coworkers since the injury");
    work->workLists[5]->setValue("satisfactory work performance");
    leave();
  }

  // A student referred by a counselor: each listed answer, the school's
  // conduct answers among them, and a typed grade.
  void fillStudentScreens() {
    auto* referral = show<ReferralScreen>(4);
    enter(referral->txtRefRelation, "vocational counselor");
    referral->chklstReasonForReferral->setValue(1u);  // school-related problems
    referral->cmdNext->click();

    auto* personal = qobject_cast<PersonalScreen*>(Screens().active());
    ASSERT_NE(personal, nullptr);
    personal->optlstMaritalStatus->setValue("single");
    // A count of "0" is expected to read as "no siblings living in the home".
    enter(personal->txtSiblings, "0");
    personal->cmdNext->click();

    auto* education = qobject_cast<EducationScreen*>(Screens().active());
    ASSERT_NE(education, nullptr);
    education->optlstSchAttended->setValue("same school since initial enrollment in school");
    education->cmdNext->click();

    auto* health = qobject_cast<HealthScreen*>(Screens().active());
    ASSERT_NE(health, nullptr);
    // The health screen is passed through with nothing entered.
    health->cmdNext->click();

    auto* work = qobject_cast<WorkScreen*>(Screens().active());
    ASSERT_NE(work, nullptr);
    work->optlstEmployment->setValue("not currently employed");
    work->optlstNotEmployed->setValue("student");
    enter(work->txtGradeYear, "10th grade");
    enter(work->txtEducationalInstitution, "Lincoln High School");
    // School lists 1 and 3 give the past and present conduct sentences; list 2 gives attendance.
    work->schoolLists[1]->setValue("no social or conduct difficulties");
    work->schoolLists[2]->setValue("good school attendance");
    work->schoolLists[3]->setValue("occasional social difficulties");
    leave();
  }

  // The ZANT-III Interpretive report, from the program's paragraphs, of the
  // answers that `fill` enters on the screens.
  QString zantReportOf(const std::function<void()>& fill) {
    // The trailing slash is needed because file paths are built by appending names, as on the next
    // line.
    gProgramFolder = QString::fromStdString(folder.path().string()) + u'/';
    // This copies the program's own paragraph database, unlike the marker paragraphs built in
    // TheInterpretiveReportReadsTheHistory.
    EXPECT_TRUE(QFile::copy(QStringLiteral(TORVA_BIN_DIR "/ReptData.mdb"), gProgramFolder + "ReptData.mdb"));
    BuildFixtureBaseRates(folder.path());
    // Registrations are cleared before registering and again after the report, so no builders
    // carry over between tests.
    ForgetReportBuilders();
    RegisterNarrativeReports();
    gReportSelection = {.cancelled = false, .reportType = ReportSelection::kInterpretiveChoice, .zant = true};
    // The test date is set before the screens are filled and the report is built.
    K32(SetZantDateOfTestMonth)("6");
    K32(SetZantDateOfTestDay)("3");
    K32(SetZantDateOfTestYear)("2024");
    fill();
    // If filling failed, an empty report comes back and the caller's HasFailure check stops the
    // test.
    if (HasFailure()) return {};
    // The test expects -1 from DisplayReport; any prompt texts are printed when it does not get
    // it.
    EXPECT_EQ(DisplayReport(kZantInterpretiveReport), -1) << prompter.texts().join('\n').toStdString();
    auto* window = qobject_cast<NarrativeReportWindow*>(Screens().findByTag(kReportWindowTag));
    // A missing window gives an empty report instead of a null dereference, so the sentence checks
    // fail rather than crash.
    const QString report = window != nullptr ? window->TxInterpReport->plainText() : QString();
    ForgetReportBuilders();
    return report;
  }

  // This is the score source that phrases() passes on.
  TableScoreSource scores;
};

TEST_F(CaseHistoryPhrasesTest, WhatTheScreensStoreIsWhatTheGettersGive) {
  fillEveryScreen();
  ASSERT_FALSE(HasFailure());
  // The screens go, so the answers come from the stored rows, read into fresh screens.
  for (int number = 4; number <= 9; ++number) Screens().unload(Screens().screen(number));
  const auto source = phrases();
  const PhraseSource& read = *source;

  const std::pair<const char*, QString> phrases[] = {
      {"GetReferralReasons", "school-related problems and neurological problems"},
      {"GetReferralSchool", "academic problems and reading delays"},
      {"GetReferralNeurological", "brain insult (e.g., toxic, metabolic, cerebral vascular)"},
      {"GetReferralName", "Dr. Okafor"},
      {"GetReasonNeurological", "X"},
      {"GetMaritalStatus", "widowed"},
      {"GetChildrenNumber", "3"},
      {"GetEthnicity", "Hispanic"},
      {"GetClientEducMasters", "X"},
      {"GetMotherEducVocational", "X"},
      // The father's row was left without a choice, which is stored as Null
      // and read back as "unknown".
      {"GetFatherEducKnown", ""},
      {"GetSchoolingDiagnoses", "a learning disability and ADHD"},
      {"GetHealthDiagnoses", "diabetes"},
      {"GetTreatedConditions", "diabetes"},
      {"GetEmploymentStatus", "not currently employed"},
      {"GetNotEmployedReason", "retired"},
      {"GetCurrentJobLength", ""},  // set to "unknown" by the screen
      {"GetTimeOfArrival", "late"},
      {"GetBehaviorProblemList", "hearing and fine/gross motor functioning due to upper extremity disability"},
      {"GetMotorMildItems", "arthritis"},
      {"GetOrientationYesItems", "person and place"},
      {"GetOrientationUnknownItems", "time and situation"},
      {"GetOrientationKnown", "X"},
      {"GetSpeechKnown", ""},  // speech was not ticked, so its rows went back to unknown
  };
  // Each mismatch names its getter, so one run reports every wrong phrase.
  for (const auto& [getter, phrase] : phrases) EXPECT_EQ(read.text(getter), phrase) << getter;
  EXPECT_TRUE(read.truth("HasHearingDifficulty"));
  EXPECT_TRUE(read.truth("HearingAidsInadequate"));
  EXPECT_TRUE(read.truth("HasMotorDifficulty"));
  EXPECT_FALSE(read.truth("HasVisionDifficulty"));
  EXPECT_EQ(read.highestEducation(PhraseSource::EducationRow::Client), 8);
  EXPECT_EQ(read.highestEducation(PhraseSource::EducationRow::Father), 11);

  // What the screens show now is what the getters gave.
  auto* personal = qobject_cast<PersonalScreen*>(Screens().screen(5));
  ASSERT_NE(personal, nullptr);
  EXPECT_EQ(personal->optlstEthnicity->value(), read.text("GetEthnicity"));
  EXPECT_EQ(personal->txtNumChildren->text(), read.text("GetChildrenNumber"));
  // Reading the answers must not raise any prompt.
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join('\n').toStdString();
}

// The screens open with design values (the ticked "no major medical
// problems", education "unknown", orientation not known); nobody gave them, so
// the reports read nothing from a screen never stored.
TEST_F(CaseHistoryPhrasesTest, ACaseNeverVisitedGivesNothingOfTheScreensDesignValues) {
  const auto source = phrases();
  const PhraseSource& read = *source;
  // The design value is present in the row, yet every getter below still gives nothing, because no
  // part counts as taken.
  EXPECT_EQ(source->answers().row(HistoryTableId::Health).tickedItems("Diagnosed"),
            QStringList{"no major medical problems"})
      << "the design value is there";
  for (HistoryPart part : kHistoryParts) EXPECT_FALSE(read.historyTaken(part)) << int(part);
  for (const char* getter : {"GetHealthDiagnoses", "GetOrientationUnknownItems", "GetFatherEducKnown",
                             "GetMotherEducKnown", "GetAffectKnown", "GetReferralReasons", "GetEthnicity"}) {
    EXPECT_EQ(read.text(getter), "") << getter;
  }
  EXPECT_EQ(read.highestEducation(PhraseSource::EducationRow::Client), std::nullopt);
  EXPECT_FALSE(read.truth("HasMotorDifficulty"));
  // Building the source and reading from it stored no row in any table.
  for (const HistoryTable* table : HistoryTables()) EXPECT_FALSE(hasRow(table->id)) << table->name;
}

// A screen stored, even as it opened, is the examiner's answer; a screen
// shown now counts as well, since leaving it saves it.
TEST_F(CaseHistoryPhrasesTest, AStoredOrShownScreenGivesWhatItHolds) {
  // Health is shown and left, which stores it; education is only shown, which still counts.
  show<HealthScreen>(7);
  leave();
  show<EducationScreen>(6);
  const auto source = phrases();
  const PhraseSource& read = *source;
  for (HistoryPart part : kHistoryParts) {
    // Only the two parts touched above count as taken; every other part is still untaken.
    EXPECT_EQ(read.historyTaken(part), part == HistoryPart::Health || part == HistoryPart::Education) << int(part);
  }
  EXPECT_EQ(read.text("GetHealthDiagnoses"), "no major medical problems");
  // The shown education screen's own values are read even though it was never left.
  EXPECT_EQ(read.highestEducation(PhraseSource::EducationRow::Client), 11);
  EXPECT_EQ(read.text("GetOrientationUnknownItems"), "") << "the behavior screen was never stored";
}

TEST_F(CaseHistoryPhrasesTest, TheInterpretiveReportReadsTheHistory) {
  gProgramFolder = QString::fromStdString(folder.path().string()) + u'/';
  BuildFixtureParagraphDatabase(folder.path());
  BuildFixtureBaseRates(folder.path());
  ForgetReportBuilders();
  RegisterNarrativeReports();
  // Unlike zantReportOf, this selects both reports and uses the marker paragraph database.
  gReportSelection = {.cancelled = false, .reportType = ReportSelection::kInterpretiveChoice, .zant = true, .mox = true};
  fillEveryScreen();
  ASSERT_FALSE(HasFailure());

  ASSERT_EQ(DisplayReport(kBothInterpretiveReport), -1) << prompter.texts().join('\n').toStdString();
  auto* window = qobject_cast<NarrativeReportWindow*>(Screens().findByTag(kReportWindowTag));
  ASSERT_NE(window, nullptr);
  const QString report = window->TxInterpReport->plainText();
  // The marker paragraphs appear by code, and the time-of-arrival answer "late" follows its
  // paragraph's marker.
  EXPECT_TRUE(report.contains(QStringLiteral("‹INTR1001›"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("‹INTR3001› late"))) << report.toStdString();
  ForgetReportBuilders();
}

// One adult (the fixture's client is a man) entered through the background
// screens: the introduction says each answer in plain English, with no
// check-list label in a sentence.
TEST_F(CaseHistoryPhrasesTest, TheIntroductionSaysTheBackgroundInWords) {
  // The lambda captures this so the fill helper runs after the report setup.
  const QString report = zantReportOf([this] { fillBackgroundScreens(); });
  ASSERT_FALSE(HasFailure());
  const char* sentences[] = {
      "He is reportedly married. He reportedly lives with a spouse or children and has done so for 6 years and 1 "
      "month.",
      "He reportedly has 2 children.",
      "His highest level of education was reported as a high school diploma.",
      "Ida reportedly attended regular education classes in grades 1 through 6.",
      "Ida was reportedly diagnosed in the past with a learning disability and received treatment for ADHD.",
      "Ida was reportedly retained once, in grade 3.",
      "Ida's health history was provided by his physician.",
      "Ida has reportedly been diagnosed with asthma or chronic obstructive pulmonary disease and diabetes.",
      "The health history also noted: lupus.",
      "Medication or other treatment was reported for diabetes.",
      "He has reportedly held his current job for two to five years.",
      "With regard to work attendance, he reportedly had an excellent work attendance record in the past and has "
      "had frequent absences from work in his current job.",
      "He reportedly had no social difficulties at work in the past.",
      "Regarding his relationships in his current job, the history noted: withdrawn from coworkers since the injury.",
      "According to Ida's employer, he currently demonstrates satisfactory work performance.",
      "Ida's previous job title was reported as warehouse clerk, a job he held for six to ten years.",
  };
  for (const char* sentence : sentences) EXPECT_TRUE(report.contains(QLatin1String(sentence))) << sentence;
  // An adult's report gives her own schooling, not her parents'.
  EXPECT_FALSE(report.contains(QLatin1String("mother"))) << report.toStdString();
  EXPECT_FALSE(report.contains(QLatin1String("father"))) << report.toStdString();
  // ReportTextFindings is expected to return an empty list for the whole report.
  EXPECT_EQ(ReportTextFindings(report), QStringList()) << report.toStdString();
}

// A student entered through the screens: the referral, the schools, the
// grade and the conduct at school, past and present, each in a plain
// sentence; none framed as a label.
TEST_F(CaseHistoryPhrasesTest, AStudentsAnswersAreSaidPlainly) {
  const QString report = zantReportOf([this] { fillStudentScreens(); });
  ASSERT_FALSE(HasFailure());
  const char* sentences[] = {
      "Ida was referred for this evaluation by his vocational counselor. According to the referral, the concerns "
      "involved school-related problems.",
      "He is reportedly single.",
      "He reportedly has no siblings living in the home.",
      "Ida has attended the same school since he first enrolled.",
      "Ida is reportedly not currently employed. Ida is reportedly a student.",
      "Ida reportedly attends Lincoln High School, where he is in the 10th grade.",
      "Regarding school attendance, he reportedly has good school attendance at present.",
      "In the past, he reportedly had no social or conduct difficulties at school.",
      "At present, he reportedly has occasional social difficulties at school.",
  };
  for (const char* sentence : sentences) EXPECT_TRUE(report.contains(QLatin1String(sentence))) << sentence;
  // None of these label phrases may appear anywhere in the report.
  for (const char* label : {"given as", "reported as student", "the following was reported"}) {
    EXPECT_FALSE(report.contains(QLatin1String(label))) << label << "\n" << report.toStdString();
  }
  EXPECT_EQ(ReportTextFindings(report), QStringList()) << report.toStdString();
}

}  // namespace
