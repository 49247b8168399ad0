// The Interpretive report's introduction in the program, end to end: the test
// session ratings entered on the behaviour screen reach the introduction as
// they were rated.

#include <string>

#include <QCheckBox>

#include "check_list.h"
#include "library/scoring_library.h"
#include "option_button_row.h"
#include "reports/display_report.h"
#include "reports/narrative_window.h"
#include "reports/report_state.h"
#include "reports/report_windows.h"
#include "rich_text_editor.h"
#include "screens/history/behavior_screen.h"
#include "screens/history/health_screen.h"
#include "testing/narrative_program_fixture.h"

namespace {

class IntroductionProgramTest : public NarrativeProgramFixture {
 protected:
  // The client's ZANT-III raw scores and date of testing, for a ZANT-III Interpretive report.
  void giveZantScores() {
    ASSERT_EQ(K32(LoadZantDataFiles)(TORVA_BIN_DIR "/zantdata/"), K32_NORMS_LOADED);
    const int raws[20] = {19, 44, 71, 11, 6, 104, 23, 41, 14, 17, 10, 7, 18, 13, 25, 31, 11, 32, 7, 5};
    for (int slot = 0; slot < 20; ++slot) ASSERT_EQ(K32(SetZantRawScore)(slot, std::to_string(raws[slot]).c_str()), 1);
    DemographicsScreen* demographics = Demographics();
    enter(demographics->txtZantDOT, "06032024");
    demographics->txtFirst->setFocus();
    gReportSelection = {.cancelled = false, .reportType = ReportSelection::kInterpretiveChoice, .zant = true, .mox = false};
  }

  // The ZANT-III Interpretive report as the program builds it into its window; "" when it was not built.
  QString zantReport() {
    EXPECT_EQ(DisplayReport(kZantInterpretiveReport), -1) << prompter.texts().join('\n').toStdString();
    auto* window = qobject_cast<NarrativeReportWindow*>(Screens().findByTag(kReportWindowTag));
    return window != nullptr ? window->TxInterpReport->plainText() : QString();
  }
};

TEST_F(IntroductionProgramTest, TheSessionIsToldAsItWasRated) {
  giveZantScores();
  auto* behavior = show<BehaviorScreen>(9);
  behavior->chklstBehaviorProblems->setValue(1u | 1u << 2 | 1u << 3 | 1u << 7);  // speech, receptive, affect, motor
  const std::pair<const char*, int> ratings[] = {
      {"optPerson", 1},     {"optPlace", 1},        {"optTime", 2},    {"optSituation", 1},  // yes, yes, variable, yes
      {"optSpeechRate", 2}, {"optSpeechVolume", 2}, {"optSpeechAmount", 2},                   // slow, quiet, sparse
      {"optRLRepeat", 2},   {"optRLClarify", 0},    {"optRLRemind", 1},                       // frequently, no, occasionally
      {"optAMFrust", 1},    {"optAMAnx", 0},        {"optAMImp", 0},                          // mild, no, no
      {"optAMTired", 2},    {"optAMEffort", 1},                                               // significant, mild
      {"optMotorHands", 1}, {"optMotorTactile", 0}, {"optMotorArthritis", 0}, {"optMotorCentralNerv", 0},
  };
  for (const auto& [row, button] : ratings) behavior->row(row)->choose(button);
  leave();

  const QString report = zantReport();
  for (const char* expected : {
           "was oriented to person, place and the situation, and variably oriented to time.",
           "speech during testing was very slow, very quiet and sparse.",
           "needed frequent repetition of instructions and occasional reminders while completing test items.",
           "showed mild difficulty with frustration tolerance.",
           "showed marked tiredness or fatigue and mild difficulty with effort and motivation.",
           "was observed during testing: mild difficulty using the hands as planned.",
       }) {
    EXPECT_TRUE(report.contains(QLatin1String(expected))) << expected << "\n" << report.toStdString();
  }
  for (const char* absent : {"agitation", "impulsiveness", "arthritis", "central nervous system", "clarif"}) {
    EXPECT_FALSE(report.contains(QLatin1String(absent))) << absent << "\n" << report.toStdString();
  }
}

TEST_F(IntroductionProgramTest, DiagnosesGreyedByNoMajorMedicalProblemsAreNotStated) {
  giveZantScores();
  auto* health = show<HealthScreen>(7);
  health->chkNoMedProblems->click();
  health->chklstMeds->setValue(1u << 7 | 1u << 20);  // diabetes, other
  health->txtPsyDis->setText(QStringLiteral("lupus"));
  health->chkMeds[7]->click();
  const QString named = zantReport();
  for (const char* stated : {"diagnosed with diabetes", "also noted: lupus", "treatment was reported for diabetes"}) {
    EXPECT_TRUE(named.contains(QLatin1String(stated))) << stated << "\n" << named.toStdString();
  }

  // Ticked while the screen is still open: the diagnoses are only greyed there, and the report names none.
  health->chkNoMedProblems->click();
  ASSERT_EQ(health->chklstMeds->value(), 1u | 1u << 7 | 1u << 20);
  const QString report = zantReport();
  EXPECT_TRUE(report.contains(QLatin1String("No major medical problems were reported for Ida."))) << report.toStdString();
  for (const char* absent : {"diabetes", "lupus", "diagnosed with", "treatment was reported"}) {
    EXPECT_FALSE(report.contains(QLatin1String(absent))) << absent << "\n" << report.toStdString();
  }
}

}  // namespace
