#include "reports/report_command.h"

#include <QApplication>

#include <array>

#include "library/scoring_library.h"
#include "navigation/data_screen.h"
#include "navigation/screen_manager.h"
#include "program/messages.h"
#include "reports/busy_pointer.h"
#include "reports/display_report.h"
#include "reports/report_dialog.h"
#include "reports/report_state.h"
#include "reports/report_types.h"
#include "reports/report_windows.h"
#include "screens/history/history_screen.h"
#include "screens/recommendations/recommendations_screen.h"

namespace {

// The detail scores behind the MOX-III primary indexes that the narratives interpret.
constexpr std::array<int, 19> kNarrativeMoxScores = {1, 3, 5, 7, 8, 9, 10, 11, 12, 19, 20, 21, 25, 27, 29, 30, 31, 32, 33};

// The screens whose controls or rows the reports read.
constexpr std::array<int, 4> kScoreScreens = {0, 1, 2, 3};
constexpr std::array<int, 6> kHistoryScreens = {4, 5, 6, 7, 8, 9};
constexpr int kRecommendationsScreen = 10;

std::function<void()>& OptionsCommand() {
  static std::function<void()> command;
  return command;
}

// Loads, without showing, each screen the reports read that is not loaded
// yet. A screen already loaded keeps what it shows. False when a score screen
// refuses to load (the case in hand is the new, unsaved case); it has said why.
bool LoadScreensForReport() {
  ScreenManager& screens = Screens();
  for (int number : kScoreScreens) {
    if (screens.isRegistered(number) && screens.screen(number) == nullptr && screens.load(number) == nullptr) {
      return false;
    }
  }
  // A history screen reads its row when it becomes active; one loaded here reads it at once.
  for (int number : kHistoryScreens) {
    if (!screens.isRegistered(number) || screens.screen(number) != nullptr) continue;
    if (auto* history = qobject_cast<HistoryScreen*>(screens.load(number))) history->readStoredRow();
  }
  auto* recommendations = qobject_cast<RecommendationsScreen*>(screens.screen(kRecommendationsScreen));
  // The narratives read the ticked recommendations from the case database.
  if (recommendations != nullptr) {
    recommendations->saveLists();
  } else if (screens.isRegistered(kRecommendationsScreen)) {
    screens.load(kRecommendationsScreen);
  }
  return true;
}

}  // namespace

void SetReportOptionsCommand(std::function<void()> showOptions) { OptionsCommand() = std::move(showOptions); }

bool CanWeMakeReport() {
  if (!K32_TEXT(GetZantAge).isEmpty() || !K32_TEXT(GetMoxAge).isEmpty()) return true;
  Messages().tell(QStringLiteral("Neither ZANT-III age nor MOX-III age has been calculated. Make sure birth date and "
                                 "at least one test date are entered."),
                  MessageIcon::Information);
  return false;
}

bool EnoughMOXScoresForNarratives() {
  for (int score : kNarrativeMoxScores) {
    if (K32_TEXT(GetMoxDetailScore, score).isEmpty()) return false;
  }
  return true;
}

void ReportSelectAndRun() {
  if (!CanWeMakeReport()) return;
  if (DataScreen* open = Screens().findByTag(kReportWindowTag)) {
    Screens().showScreen(open);
    return;
  }
  {
    BusyPointer busy;
    if (!LoadScreensForReport()) return;
  }
  {
    ReportDialog dialog(OptionsCommand(), QApplication::activeWindow());
    dialog.exec();
  }
  if (gReportSelection.cancelled) {
    if (QWidget* main = QApplication::activeWindow()) main->activateWindow();
    return;
  }
  const ReportCode code = ReportCodeFor(gReportSelection);
  if (code != kNoReport) DisplayReport(code);
}
