// Every data screen fits the program's window maximized on a 1366 x 768
// screen (less a title bar and a desktop panel): nothing lies past the right
// edge of a page, and every tab shows its whole caption.
#include <QScrollArea>
#include <QTabBar>
#include <gtest/gtest.h>

#include "check_list.h"
#include "navigation/screen_manager.h"
#include "program/globals.h"
#include "screens/history/behavior_screen.h"
#include "screens/history/referral_screen.h"
#include "started_program_test.h"

namespace {

class ScreenFitTest : public StartedProgramTest {};

// What of the screen in front does not fit: pages wider than their window, tab rows that shorten captions.
QStringList Misfits() {
  QStringList misfits;
  DataScreen* screen = Screens().active();
  for (QScrollArea* area : screen->findChildren<QScrollArea*>()) {
    if (!area->isVisible() || area->widget() == nullptr) continue;
    const int needed = area->widget()->minimumSizeHint().width();
    if (needed > area->viewport()->width()) {
      misfits << QStringLiteral("%1: page %2 wide in %3").arg(screen->tag()).arg(needed).arg(area->viewport()->width());
    }
  }
  for (QTabBar* bar : screen->findChildren<QTabBar*>()) {
    if (!bar->isVisible() || bar->shape() != QTabBar::RoundedNorth) continue;
    if (bar->sizeHint().width() > bar->width()) {
      misfits << QStringLiteral("%1: tabs %2 wide in %3").arg(screen->tag()).arg(bar->sizeHint().width()).arg(bar->width());
    }
  }
  return misfits;
}

TEST_F(ScreenFitTest, EveryScreenFitsAMaximizedWindowOnA1366By768Screen) {
  Program program(folder.path());
  start(program, {Notice(), SetPassword(QStringLiteral("Secret1")), LogIn(QStringLiteral("admin"), QStringLiteral("secret1"))});
  MainWindow* window = program.mainWindow();
  window->showNormal();
  window->setGeometry(0, 0, 1366, 768 - 70);
  Type("txtFirst", QStringLiteral("Maria"));
  Type("txtLast", QStringLiteral("Okafor"));
  Type("txtZantDOT", QStringLiteral("06102024"));
  Type("txtMoxDOT", QStringLiteral("06112024"));
  Type("txtDOB", QStringLiteral("02141961"));
  ASSERT_NE(gCaseID, kNewCaseId);

  QStringList misfits;
  for (int number = 0; number <= 10; ++number) {
    // The second MOX-III page has no entry of its own: Next from the first.
    if (number == 3) {
      ClickNext();
    } else {
      Trigger(window, qPrintable(QStringLiteral("mnuWindowScreen%1").arg(number)));
    }
    ASSERT_EQ(Screens().active()->number(), number);
    // Every tab open.
    if (auto* referral = qobject_cast<ReferralScreen*>(Screens().active())) {
      referral->chklstReasonForReferral->setValue(0x3Fu);
      emit referral->chklstReasonForReferral->clicked();
    }
    if (auto* behavior = qobject_cast<BehaviorScreen*>(Screens().active())) {
      behavior->chklstBehaviorProblems->setValue(0xFFu);
      emit behavior->chklstBehaviorProblems->clicked();
    }
    QApplication::sendPostedEvents();
    misfits << Misfits();
  }
  EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QStringLiteral("; ")).toStdString();
}

}  // namespace
