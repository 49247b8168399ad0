#pragma once

#include "history/history_row_store.h"
#include "screens/demographics/demographics_access.h"
#include "screens/demographics/demographics_screen.h"
#include "screens/history/history_screen.h"
#include "date_box.h"
#include "testing/case_screens_fixture.h"
#include "text_box.h"

// The program's screens over a shown MDI area, with a stored client in hand
// and the demographics screen in front. The client has no history rows but
// those a test stores.
class HistoryScreensFixture : public CaseScreensFixture {
 protected:
  void SetUp() override {
    CaseScreensFixture::SetUp();
    area->resize(1200, 900);
    DemographicsScreen* demographics = Demographics();
    enter(demographics->txtFirst, "Ida");
    enter(demographics->txtLast, "Moreno");
    enter(demographics->txtDOB, "07221958");
    ASSERT_NE(gCaseID, kNewCaseId);
    prompter.clear();
  }

  // Shows a screen as the navigation does, and gives it as its own class.
  template <class Screen>
  Screen* show(int number) {
    EXPECT_TRUE(Screens().show(number)) << number;
    auto* screen = qobject_cast<Screen*>(Screens().screen(number));
    EXPECT_NE(screen, nullptr) << number;
    return screen;
  }

  // Whether the widget itself is enabled, whatever its tab or list is (a disabled tab disables what it holds).
  static bool ownEnabled(const QWidget* widget) { return widget->isEnabledTo(widget->parentWidget()); }

  // Leaves the active screen for the demographics screen.
  void leave() { Screens().show(0); }

  HistoryRow stored(HistoryTableId table) { return HistoryRowStore(db(), HistoryTableOf(table), gCaseID).stored(); }
  bool hasRow(HistoryTableId table) { return HistoryRowStore(db(), HistoryTableOf(table), gCaseID).found(); }
  void store(const HistoryRow& row) { HistoryRowStore(db(), row.table(), gCaseID).write(row); }
};
