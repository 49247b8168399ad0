#include "reports/report_command.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "check_list.h"
#include "option_list.h"
#include "options/option_set.h"
#include "reports/narrative_window.h"
#include "reports/report_dialog.h"
#include "reports/report_generate.h"
#include "reports/report_types.h"
#include "reports/statistical_viewer.h"
#include "screens/registered_screens.h"
#include "testing/case_ages.h"
#include "testing/report_windows_fixture.h"
#include "testing/sample_client.h"

namespace {

// Type 0 maps by battery: both give 7, MOX alone 2, ZANT alone 4, and none also 4. An unknown type
// 4 gives 0.
TEST(ReportCodeFor, MapsTheTypeAndBatteriesToACode) {
  const struct {
    int type;
    bool zant;
    bool mox;
    int code;
  } cases[] = {{3, true, true, 3}, {2, true, false, 6}, {1, false, true, 5}, {0, true, true, 7},
               {0, false, true, 2}, {0, true, false, 4}, {0, false, false, 4}, {4, true, false, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(ReportCodeFor({.cancelled = false, .reportType = c.type, .zant = c.zant, .mox = c.mox}), c.code)
        << c.type << c.zant << c.mox;
  }
}

// The command over stand-ins of the score screens of a stored case.
class ReportCommandTest : public ReportWindowsFixture {
 protected:
  void SetUp() override {
    ReportWindowsFixture::SetUp();
    // The init-captures copy the structured bindings, because C++17 lambdas cannot capture
    // structured bindings directly.
    for (auto [number, tag] : {std::pair{1, "ZANT1"}, {2, "MOX1"}, {3, "MOX2"}}) {
      Screens().registerScreen(number, [this, number = number, tag = tag] {
        return new LoggingScreen(number, QLatin1String(tag), &log);
      });
    }
    // A case ID is set, as for a stored case, and the choice starts at Statistical with ZANT only.
    gCaseID = 5;
    gReportSelection = {.cancelled = false, .reportType = ReportSelection::kStatisticalChoice, .zant = true, .mox = false};
    log.clear();
  }
  void TearDown() override {
    gReportSelection = ReportSelection{};
    ReportWindowsFixture::TearDown();
  }

  // Runs the command; the report dialog, if it comes, is answered by `answer`.
  void run(std::function<void(ReportDialog&)> answer = nullptr) {
    OnNextModal([this, answer](QWidget* modal) {
      dialogs << modal->objectName();
      auto* dialog = qobject_cast<ReportDialog*>(modal);
      if (dialog != nullptr && answer) {
        answer(*dialog);
      } else if (auto* other = qobject_cast<QDialog*>(modal)) {
        other->reject();
      }
    });
    ReportSelectAndRun();
  }
  // Button 0 is OK.
  static void ok(ReportDialog& dialog) { dialog.cmdReport[0]->click(); }

  QStringList dialogs;
};

// With no age, the command stops before loading any screen or opening the dialog.
TEST_F(ReportCommandTest, WithoutAnyAgeItSaysSoAndStops) {
  run();
  EXPECT_EQ(prompter.texts(), QStringList{"Neither ZANT-III age nor MOX-III age has been calculated. Make sure birth "
                                          "date and at least one test date are entered."});
  EXPECT_TRUE(dialogs.isEmpty());
  EXPECT_TRUE(log.isEmpty()) << "no screen loaded";
}

// With the report window already open, the only logged event is DEMOG's deactivate as the window
// comes forward. No dialog opens and no screen loads.
TEST_F(ReportCommandTest, AnOpenReportWindowOnlyComesToTheFront) {
  GiveCaseAges(true, false);
  NarrativeWindow()->setReportTitle(QStringLiteral("ZANT Report"));
  ShowNarrativeWindow();
  prompter.answerNext(MessageAnswer::No);
  Screens().show(0);
  log.clear();
  run();
  EXPECT_EQ(Screens().active()->tag(), QStringLiteral("REPORT"));
  EXPECT_TRUE(dialogs.isEmpty());
  EXPECT_EQ(log, QStringList{"DEMOG deactivate"}) << "no screen loaded";
}

// Builders for four codes are registered so that the test can show which one runs. Interpretive
// with ZANT alone gives code 4. The three score screens load in order before the dialog, and the
// selection records type 0.
TEST_F(ReportCommandTest, LoadsTheScoreScreensThenAsksAndBuildsTheChosenReport) {
  GiveCaseAges(true, false);
  std::vector<int> built;
  for (ReportCode code : {kMoxInterpretiveReport, kStatisticalReport, kZantInterpretiveReport, kBothInterpretiveReport}) {
    RegisterReportBuilder(code, [&built](int c) { built.push_back(c); });
  }
  run([](ReportDialog& dialog) {
    dialog.optlstTypeReport->setValue(QStringLiteral("Interpretive"));
    ok(dialog);
  });
  EXPECT_EQ(dialogs, QStringList{"frmReportDlg"});
  EXPECT_EQ(log, (QStringList{"ZANT1 load", "MOX1 load", "MOX2 load"}));
  EXPECT_EQ(built, std::vector<int>{4});
  EXPECT_EQ(gReportSelection, (ReportSelection{.cancelled = false, .reportType = 0, .zant = true, .mox = false}));
}

// Button 2 is Cancel; it goes through reject, which marks the selection cancelled.
TEST_F(ReportCommandTest, CancelBuildsNothing) {
  GiveCaseAges(true, false);
  std::vector<int> built;
  RegisterReportBuilder(kStatisticalReport, [&built](int c) { built.push_back(c); });
  run([](ReportDialog& dialog) { dialog.cmdReport[2]->click(); });
  EXPECT_TRUE(built.empty());
  EXPECT_TRUE(gReportSelection.cancelled);
}

// With every table section off, the interpretive ZANT report still builds code 4 and raises no
// prompt.
TEST_F(ReportCommandTest, ANarrativeReportNeedsNoSectionSwitchedOn) {
  GiveCaseAges(true, false);
  gOptions.zantTableOptions.fill(0);
  gOptions.moxTableOptions.fill(0);
  std::vector<int> built;
  for (ReportCode code : {kMoxInterpretiveReport, kZantInterpretiveReport, kBothInterpretiveReport}) {
    RegisterReportBuilder(code, [&built](int c) { built.push_back(c); });
  }
  gReportSelection.reportType = ReportSelection::kInterpretiveChoice;
  run(ok);
  EXPECT_EQ(built, std::vector<int>{4});
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join(u'|').toStdString();
}

// The only ZANT section on is a graph, and no score is entered; the MOX sections are on but MOX is
// not chosen. The result is one message and no report window.
TEST_F(ReportCommandTest, AStatisticalReportWithNothingToPrintSaysSoAndShowsNoWindow) {
  GiveCaseAges(true, false);
  gOptions.zantTableOptions.fill(0);
  gOptions.zantTableOptions[2] = 1;  // a graph, and no score entered
  gOptions.moxTableOptions.fill(1);
  RegisterReportBuilder(kStatisticalReport, [](int) { ReportGenerate(); });
  run(ok);
  EXPECT_EQ(prompter.texts(), QStringList{QLatin1String(kNothingCanBePrinted)});
  EXPECT_EQ(Screens().findByTag(QStringLiteral("REPORT")), nullptr);
}

// With sections 0 and 2 on for the sample client, the viewer opens on page 1 of 2, titled with the
// client's name.
TEST_F(ReportCommandTest, AStatisticalReportOpensInTheViewerOnItsFirstPage) {
  ASSERT_EQ(K32(LoadZantDataFiles)(TORVA_BIN_DIR "/zantdata/"), 0);
  EnterSampleZantClient();
  gOptions.reportHeadOptions = {1, 1, 0};
  gOptions.zantTableOptions.fill(0);
  gOptions.zantTableOptions[0] = 1;
  gOptions.zantTableOptions[2] = 1;
  RegisterReportBuilder(kStatisticalReport, [](int) { ReportGenerate(); });
  run(ok);
  StatisticalViewer* viewer = OpenStatisticalViewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->lblPageNum->text(), QStringLiteral("Page 1 of 2"));
  EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Statistical Report for Jordan A. Example"));
  EXPECT_TRUE(gStatViewerActive);
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join(u'|').toStdString();
}

// The real screens of a new, unsaved case.
class ReportCommandOnANewCaseTest : public ProgramFixture {};

// A new case fails to load Zant1, says so and ends the command before the dialog. Screen 1 stays
// unloaded.
TEST_F(ReportCommandOnANewCaseTest, TheUnsavedNewCaseStopsAtTheScoreScreens) {
  RegisterScreens(makeScreens());
  area->show();
  Screens().show(0);
  GiveCaseAges(true, false);
  prompter.clear();
  QStringList dialogs;
  OnNextModal([&dialogs](QWidget* modal) {
    dialogs << modal->objectName();
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
  ReportSelectAndRun();
  EXPECT_EQ(prompter.texts(), QStringList{"Attempting to load form Zant1 from db for caseid = new case."});
  EXPECT_TRUE(dialogs.isEmpty());
  EXPECT_EQ(Screens().screen(1), nullptr);
}

}  // namespace
