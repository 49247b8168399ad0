// Answers that depend on another answer, through the screens' own controls:
// greyed while their controlling choice is off, kept until the screen is left
// with it off, then stored and shown cleared.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <variant>

#include "check_list.h"
#include "number_box.h"
#include "option_button_row.h"
#include "option_list.h"
#include "screens/history/case_history.h"
#include "screens/history/education_screen.h"
#include "testing/history_screens_fixture.h"

namespace {

// An empty subclass gives these tests their own suite name over the shared history-screen fixture.
class DependentAnswersScreensTest : public HistoryScreensFixture {};

// What a control is given: a list's or check list's index or mask, a row's button, a box's text.
using GivenAnswer = std::variant<int, const char*>;

// Tries the name against each control kind in turn, and the first match wins. The variant must
// hold the kind that control takes: an int for a list, check list, button row or tick, and text
// for a line edit. Otherwise std::get throws std::bad_variant_access.
void GiveAnswer(QWidget* screen, const char* control, const GivenAnswer& value) {
  const QString name = QLatin1String(control);
  if (auto* list = screen->findChild<OptionList*>(name)) {
    list->setListIndex(std::get<int>(value));
  } else if (auto* checks = screen->findChild<CheckList*>(name)) {
    checks->setValue(static_cast<quint32>(std::get<int>(value)));
  } else if (auto* row = screen->findChild<OptionButtonRow*>(name)) {
    row->choose(std::get<int>(value));
  } else if (auto* box = screen->findChild<QLineEdit*>(name)) {
    box->setText(QLatin1String(std::get<const char*>(value)));
  } else if (auto* tick = screen->findChild<QCheckBox*>(name)) {
    // A nonzero value means ticked. The tick is clicked, so that it emits clicked as a user's tick
    // would, and only when its state differs from the wanted one.
    if (tick->isChecked() != (std::get<int>(value) != 0)) tick->click();
  } else {
    // An unknown name fails the test without stopping it, so the rest of the case still runs.
    ADD_FAILURE() << "no control " << control;
  }
}

// What a control shows, as text.
QString ShownAnswer(QWidget* screen, const char* control) {
  // Every kind is returned as a QString so that the cases can compare them alike. A check list
  // shows its mask in decimal: 1<<7 | 1<<20 shows as 1048704.
  const QString name = QLatin1String(control);
  if (auto* list = screen->findChild<OptionList*>(name)) return QString::number(list->listIndex());
  if (auto* checks = screen->findChild<CheckList*>(name)) return QString::number(checks->value());
  if (auto* row = screen->findChild<OptionButtonRow*>(name)) {
    // A row with no button chosen shows "none". An unknown name shows "no control", so it appears
    // as a mismatch.
    return row->chosen() ? QString::number(*row->chosen()) : QStringLiteral("none");
  }
  if (auto* box = screen->findChild<QLineEdit*>(name)) return box->text();
  if (auto* tick = screen->findChild<QCheckBox*>(name)) return QString::number(tick->isChecked() ? 1 : 0);
  return QStringLiteral("no control");
}

// Whether the user can change the control: a row's buttons, or the control where it stands.
bool OpenToChange(QWidget* screen, const char* control) {
  // A row is judged by its button 0, since its buttons stand in other grids. Any other name must
  // exist on the screen, because the result of findChild is used directly.
  if (auto* row = screen->findChild<OptionButtonRow*>(QLatin1String(control))) return row->button(0)->isEnabled();
  return screen->findChild<QWidget*>(QLatin1String(control))->isEnabled();
}

// One dependent answer: what its control is given, and what its field holds and its control shows
// once the answer is cleared.
struct DependentControl {
  const char* control;
  GivenAnswer given;
  const char* field;
  FieldValue cleared;      // stored once the screen is left with the controller off
  const char* shownCleared;  // shown when the screen is opened again
  const char* shownGreyed = nullptr;  // shown while greyed, where that is not what was given
};

// One controller on one screen: the answer that allows its dependents (on), the one that greys
// them (off), and the table that screen stores into.
struct DependentCase {
  const char* what;
  int screen;
  HistoryTableId table;
  const char* controller;
  GivenAnswer on, off;
  std::vector<DependentControl> dependents;
};

// In the first case, optlstEmployment index 1 opens seven dependents and index 2 greys them. After
// leaving, PastAttend is stored as 4 and the list shows index 4. For chkNoMedProblems, chklstMeds
// is given 128 + 1048576 = 1048704, shows 1048705 while greyed, is stored as 1, and shows 0 once
// reopened.
const DependentCase kDependentCases[] = {
    {"part-time, then not currently employed",
     8, HistoryTableId::Work, "optlstEmployment", 1, 2,
     {{"optlstPastAttendance", 3, "PastAttend", 4, "4"},  // its blank item, whose box follows
      {"txtPastWorkAttendanceOther", "late mornings", "PastWorkAttendanceOther", "", ""},
      {"optlstCurrentSocialProblems", 2, "CurSocProb", 4, "4"},
      {"optlstCurrentAccordingToEmployer", 3, "CurAccToEmp", 4, "4"},
      {"txtCurrentWorkEmployerOther", "on probation", "CurrentWorkEmployerOther", "", ""},
      {"txtCurrentJobDesc", "welder", "CurJobDesc", "", ""},
      {"optlstLengthCurJob", 2, "LenCurJob", 5, "5"}}},
    {"full-time, then the other item",
     8, HistoryTableId::Work, "optlstEmployment", 0, 3,
     {{"optlstPastSocialProblems", 1, "PastSocProb", 4, "4"}}},
    {"student, then retired",
     8, HistoryTableId::Work, "optlstNotEmployed", 0, 2,
     {{"txtGradeYear", "junior", "GradeYear", "", ""},
      {"txtEducationalInstitution", "City College", "EdInst", "", ""},
      {"optlstPastSchoolSocial", 7, "PastSchSocial", 8, "8"},
      {"txtPastSchoolSocialDifficultiesOther", "bullied", "PastSchoolSocialDifficultiesOther", "", ""}}},
    {"school-related and physical problems, then school-related only",
     4, HistoryTableId::Referral, "chklstReasonForReferral", 0b010001, 0b000001,
     {{"chklstPhysicalProblems", 0b100010, "PhysicalProb", 0, "0"},
      {"txtPhysicalOther", "tremor", "OtherPhysicalProb", "", ""}}},
    {"hearing, English and affect, then none",
     9, HistoryTableId::Behavior, "chklstBehaviorProblems", 1 << 5 | 1 << 4 | 1 << 3, 0,
     {{"optlstHearingAids", 1, "HearingAids", 3, "3"},
      {"optlstDominantLanguage", 3, "DominantLang", 4, "4"},
      {"txtDominantLanguageOther", "Tagalog", "DominantLangOther", "", ""},
      {"optAMEye", 1, "AMEye", 3, "3"}}},
    {"father's masters degree, then high school",
     6, HistoryTableId::Education, "optFatherEducation", 8, 3,
     {{"txtFATYearsInMastersProgram", "2", "FATYearsInMastersProgram", "", ""}}},
    {"special education, then regular",
     6, HistoryTableId::Education, "optlstClassPlace", 1, 0,
     {{"txtSpecialEdPlaceGrades", "5-6", "SpecGradePlace", "", ""}}},
    {"grades retained in, then none",
     6, HistoryTableId::Education, "txtSchRetainedGrades", "2nd", "",
     {{"txtSchRetentionTimes", "1", "GradeRetainTimes", FieldValue(), ""}}},
    {"diabetes treated and another condition, then no major medical problems",
     7, HistoryTableId::Health, "chkNoMedProblems", 0, 1,
     {{"chklstMeds", 1 << 7 | 1 << 20, "Diagnosed", 1, "0", "1048705"},  // item 0 ticked beside the kept ones
      {"txtPsyDis", "lupus", "OtherPsyDisorder", "", ""},
      {"chkMeds(7)", 1, "Medication", "", "0"}}},
    {"with parents, then unknown",
     5, HistoryTableId::Personal, "optlstLivingArrange", 2, 6,
     {{"txtLivingYrs", "3", "LivingArrYears", FieldValue(), ""},
      {"txtLivingMonths", "4", "LivingArrMonths", FieldValue(), ""}}},
};

// Each case runs through these phases. With the controller on, the answers are given and every
// control is open. With it off, every control is greyed but still shows its answer, and a report
// reads the cleared values. With it on again, every answer returns. With it off and the screen
// left, the stored row holds the cleared values, and reopening shows shownCleared.
TEST_F(DependentAnswersScreensTest, AreGreyedWhileTheirChoiceIsOffAndClearedOnlyWhenTheScreenIsLeftSo) {
  for (const DependentCase& c : kDependentCases) {
    // All the cases share one test, so each failure is labelled with its case's description.
    SCOPED_TRACE(c.what);
    auto* screen = show<HistoryScreen>(c.screen);
    GiveAnswer(screen, c.controller, c.on);
    for (const DependentControl& d : c.dependents) GiveAnswer(screen, d.control, d.given);
    std::vector<QString> given;
    // The shown answers are recorded rather than the given values, because a control can show a
    // given value in its own form, such as a mask in decimal.
    for (const DependentControl& d : c.dependents) given.push_back(ShownAnswer(screen, d.control));
    for (const DependentControl& d : c.dependents) EXPECT_TRUE(OpenToChange(screen, d.control)) << d.control;

    GiveAnswer(screen, c.controller, c.off);
    for (size_t i = 0; i < c.dependents.size(); ++i) {
      EXPECT_FALSE(OpenToChange(screen, c.dependents[i].control)) << c.dependents[i].control << " greyed";
      const char* greyed = c.dependents[i].shownGreyed;
      // Where shownGreyed is set, greying itself changes what the control shows, so that text is
      // expected in place of the recorded answer.
      EXPECT_EQ(ShownAnswer(screen, c.dependents[i].control), greyed != nullptr ? QLatin1String(greyed) : given[i])
          << c.dependents[i].control << " kept";
    }
    // A report asked for now reads the greyed answers as not given.
    const HistoryRow read = CaseHistoryAnswers().row(c.table);
    // The report already reads cleared values while the controls still hold the answers, before
    // the screen has been left.
    for (const DependentControl& d : c.dependents) EXPECT_EQ(read.value(d.field), d.cleared) << d.field << " in a report";

    // Turning the controller back on before leaving must restore every answer unchanged, which
    // shows that greying only hid them.
    GiveAnswer(screen, c.controller, c.on);
    for (size_t i = 0; i < c.dependents.size(); ++i) {
      EXPECT_TRUE(OpenToChange(screen, c.dependents[i].control)) << c.dependents[i].control << " back";
      EXPECT_EQ(ShownAnswer(screen, c.dependents[i].control), given[i]) << c.dependents[i].control << " back";
    }

    GiveAnswer(screen, c.controller, c.off);
    // Only leaving stores the row, so the cleared values are checked in the stored row after this.
    leave();
    const HistoryRow row = stored(c.table);
    for (const DependentControl& d : c.dependents) EXPECT_EQ(row.value(d.field), d.cleared) << d.field << " stored";
    screen = show<HistoryScreen>(c.screen);
    // Turning the controller on after reopening does not bring the old answers back: the controls
    // show what was stored.
    GiveAnswer(screen, c.controller, c.on);
    for (const DependentControl& d : c.dependents) {
      EXPECT_EQ(ShownAnswer(screen, d.control), QLatin1String(d.shownCleared)) << d.control << " after the screen was left";
    }
    // Each case leaves its screen, so the next case starts by opening it afresh.
    leave();
  }
}

// Typing "3rd" into the grades opens the times box while the text changes. A click straight into
// the times box must then take focus, so that "2" lands there and not in the grades.
TEST_F(DependentAnswersScreensTest, TheNumberOfTimesTakesTheFirstDigitTypedRightAfterTheRetainedGrades) {
  auto* screen = show<EducationScreen>(6);
  screen->SSTab1->setCurrentIndex(1);
  // Delivers posted events, so the switch to the schooling tab has taken effect before focus is
  // set.
  QApplication::sendPostedEvents();
  screen->txtSchRetainedGrades->setFocus();
  QTest::keyClicks(screen->txtSchRetainedGrades, "3rd");
  // Straight into the box, without leaving the grades first.
  QTest::mouseClick(screen->txtSchRetentionTimes, Qt::LeftButton);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  // The test types into whatever holds focus, rather than into the times box, so a wrongly placed
  // focus shows up in the texts.
  QTest::keyClicks(QApplication::focusWidget(), "2");
  EXPECT_EQ(screen->txtSchRetentionTimes->text(), "2");
  EXPECT_EQ(screen->txtSchRetainedGrades->text(), "3rd");
}

// The box is greyed with no choice. Buttons 0 and 1 open it and button 2 greys it. The order 0, 2,
// 1 checks each change between them.
TEST_F(DependentAnswersScreensTest, TheOtherDiagnosisIsNamedOnlyWhereItWasDiagnosedOrTreated) {
  auto* screen = show<EducationScreen>(6);
  EXPECT_FALSE(screen->txtOtherClassPlacement->isEnabled()) << "no choice";
  for (const auto& [button, named] : {std::pair{0, true}, {2, false}, {1, true}}) {
    screen->optOther->choose(button);
    EXPECT_EQ(screen->txtOtherClassPlacement->isEnabled(), named) << button;
    if (named) screen->txtOtherClassPlacement->setText("dyslexia");
  }
  screen->optOther->choose(2);
  // Choosing button 2 again greys the box but keeps "dyslexia".
  EXPECT_EQ(screen->txtOtherClassPlacement->text(), "dyslexia") << "a greyed name keeps its text, as other boxes do";
}

}  // namespace
