#include "screens/history/case_history.h"

#include "navigation/screen_manager.h"
#include "screens/history/history_screen.h"

namespace {

constexpr int kFirstHistoryScreen = 4;
constexpr int kLastHistoryScreen = 9;

}  // namespace

void FillHistoryScreens() {
  for (int number = kFirstHistoryScreen; number <= kLastHistoryScreen; ++number) {
    if (Screens().screen(number) != nullptr) continue;
    if (auto* screen = qobject_cast<HistoryScreen*>(Screens().load(number))) screen->readStoredRow();
  }
}

HistoryAnswers CaseHistoryAnswers() {
  FillHistoryScreens();
  HistoryAnswers answers;
  for (int number = kFirstHistoryScreen; number <= kLastHistoryScreen; ++number) {
    if (auto* screen = qobject_cast<HistoryScreen*>(Screens().screen(number))) {
      answers.row(screen->table().id) = screen->shownRow();
    }
  }
  return answers;
}
