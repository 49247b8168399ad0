#include "screens/history/case_history.h"

#include <exception>

#include "history/history_row_store.h"
#include "navigation/screen_manager.h"
#include "program/globals.h"
#include "screens/history/history_screen.h"

namespace {

constexpr int kFirstHistoryScreen = 4;
constexpr int kLastHistoryScreen = 9;

// Whether the case has a stored row of the table. A seek that fails counts
// as no row: the screen's own read has failed as well and said so, and its
// controls hold design values.
bool RowStored(const HistoryTable& table) {
  if (IsNewCase()) return false;
  try {
    return HistoryRowStore(CaseDatabase(), table, gCaseID).found();
  } catch (const std::exception&) {
    return false;
  }
}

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
  for (const HistoryTable* table : HistoryTables()) answers.setStored(table->id, RowStored(*table));
  for (int number = kFirstHistoryScreen; number <= kLastHistoryScreen; ++number) {
    if (auto* screen = qobject_cast<HistoryScreen*>(Screens().screen(number))) {
      answers.row(screen->table().id) = screen->shownRow();
      // A screen whose leaving would save it holds answers given now.
      if (screen->changed()) answers.setStored(screen->table().id, true);
    }
  }
  return answers;
}
