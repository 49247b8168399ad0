// The Clinical Review in the program, end to end: a client with both
// batteries and a history entered on the screens, the review built by
// DisplayReport from the program's own paragraph database into the narrative
// window, every token replaced.

#include <QRadioButton>

#include <filesystem>
#include <string>

#include "clinical_review.h"
#include "library/scoring_library.h"
#include "option_button_row.h"
#include "option_list.h"
#include "reports/display_report.h"
#include "reports/narrative_reports.h"
#include "reports/narrative_window.h"
#include "reports/program_narrative_sources.h"
#include "reports/report_state.h"
#include "reports/report_windows.h"
#include "rich_text_editor.h"
#include "check_list.h"
#include "screens/history/behavior_screen.h"
#include "screens/history/personal_screen.h"
#include "testing/narrative_program_fixture.h"

namespace {

using ClinicalReviewProgramTest = NarrativeProgramFixture;

// Every ZANT-III raw score, and every MOX-III detail score at about 60 % of its maximum.
void EnterScores() {
  ASSERT_EQ(K32(LoadZantDataFiles)(TORVA_BIN_DIR "/zantdata/"), K32_NORMS_LOADED);
  ASSERT_EQ(K32(LoadMoxDataFiles)(TORVA_BIN_DIR "/moxdata/"), K32_NORMS_LOADED);
  const int raws[20] = {19, 44, 71, 11, 6, 104, 23, 41, 14, 17, 10, 7, 18, 13, 25, 31, 11, 32, 7, 5};
  for (int slot = 0; slot < 20; ++slot) ASSERT_EQ(K32(SetZantRawScore)(slot, std::to_string(raws[slot]).c_str()), 1);
  for (int detail = 0; detail < 53; ++detail) {
    int maximum = 64;  // the library refuses a score above the detail's maximum
    while (maximum > 0 && K32(SetMoxDetailScore)(detail, std::to_string(maximum).c_str()) != 1) --maximum;
    ASSERT_EQ(K32(SetMoxDetailScore)(detail, std::to_string(int(maximum * 0.6 + 0.5)).c_str()), 1) << detail;
  }
}

TEST_F(ClinicalReviewProgramTest, AClientsReviewIsShownWithEveryTokenReplaced) {
  DemographicsScreen* demographics = Demographics();
  enter(demographics->txtID, "C-117");
  enter(demographics->txtExaminer, "R. Diaz");
  enter(demographics->txtZantDOT, "06032024");
  enter(demographics->txtMoxDOT, "06052024");
  demographics->optSex->button(0)->setFocus();  // female
  demographics->optSex->button(0)->click();
  demographics->txtExaminer->setFocus();
  ASSERT_NO_FATAL_FAILURE(EnterScores());
  auto* personal = show<PersonalScreen>(5);
  personal->optlstEthnicity->setValue("Hispanic");
  auto* behavior = show<BehaviorScreen>(9);
  behavior->chklstBehaviorProblems->setValue(1u << 3 | 1u << 4 | 1u << 7);  // affect, English, motor
  behavior->row("optAMTired")->choose(1);                         // mild
  behavior->row("optMotorArthritis")->choose(1);
  behavior->list("optlstDominantLanguage")->setValue("Spanish");
  leave();
  gReportSelection = {.cancelled = false, .reportType = ReportSelection::kClinicalReviewChoice, .zant = true, .mox = true};

  ASSERT_EQ(DisplayReport(kClinicalReviewReport), -1) << prompter.texts().join('\n').toStdString();
  auto* window = qobject_cast<NarrativeReportWindow*>(Screens().findByTag(kReportWindowTag));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Clinical Review for Ida Moreno");
  const QString report = window->TxInterpReport->plainText();
  EXPECT_FALSE(report.contains(u'@')) << report.toStdString();
  for (const char* expected : {"Clinical Review", "Name: Ida Moreno", "Client identifier: C-117",
                               "MOX-III given on: 06/05/2024", "Sex: Female", "Examiner: R. Diaz",
                               "in these areas: tiredness or fatigue",
                               "The history records a dominant language other than English (Spanish)",
                               "Weigh her language background",
                               "A mild motor difficulty was rated in these areas: arthritis."}) {
    EXPECT_TRUE(report.contains(QLatin1String(expected))) << expected << "\n" << report.toStdString();
  }
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join('\n').toStdString();

  // For this client only the middle initial and the areas rated "No" or
  // "Significant" are empty among the review's tokens, the lenses, never
  // answered, and what only the notes this client does not get name: other
  // ratings and answers, subtests without a score or apart from their mean
  // (within the scale or within the Working Memory Index).
  // Orientation was left unrated in every area.
  const QStringList emptyForThisClient = {
      "@MI", "@BEHAVIOR_AFFECT_SIG_ITEMS", "@BEHAVIOR_MOTOR_NO_ITEMS", "@BEHAVIOR_MOTOR_SIG_ITEMS",
      "@BEHAVIOR_CORRECTIVE_LENSES", "@BEHAVIOR_ORIENTATION_DETAILS", "@BEHAVIOR_ORIENTATION_NO_ITEMS",
      "@BEHAVIOR_SPEECH_DETAILS", "@BEHAVIOR_EXPRESSIVE_ALL_DETAILS",
      "@BEHAVIOR_RECEPTIVE_DETAILS", "@BEHAVIOR_HEARING_AIDS", "@NEURO_AGE_CONCERNS", "@CLIENT_DEGREE",
      "@VERBAL_SUBTESTS_APART", "@PERFORMANCE_SUBTESTS_APART", "@VERBAL_UNSCORED", "@VCI_UNSCORED",
      "@POI_UNSCORED", "@WMI_UNSCORED", "@PSI_UNSCORED", "@ABILITY_NOT_READ", "@WMI_SUBTESTS_APART"};
  const ProgramNarrativeSources inputs;
  ASSERT_FALSE(inputs.sources().scores.text("GetZantCompositeIQIndex", {2}).isEmpty()) << "the scores are still there";
  const NarrativeStates states;
  const NarrativeWriters writers;
  for (const TokenRow& row : ClinicalReviewPass().rows) {
    const QString value = row.value({inputs.sources(), states, writers}).text();
    EXPECT_EQ(value.isEmpty(), emptyForThisClient.contains(row.token))
        << row.token.toStdString() << " = " << value.toStdString();
  }
}

}  // namespace
