/*
 * Runs the whole program twice on the same program folder to check that ticks on the
 * recommendations screen show in the display dialog's text and are still there after a restart.
 * The first run sets the password, logs in, types a new client, opens the recommendations screen,
 * ticks two items through `pointAt` and `tick`, and reads the viewer dialog through a
 * `ModalScript` that closes it. The second run logs in, opens the first client and compares the
 * check lists' values. The fixture's prompter records every message box of both runs, so its
 * counts show whether any unexpected message appeared.
 */
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "check_list.h"
#include "modal_script.h"
#include "navigation/data_screen.h"
#include "navigation/screen_manager.h"
#include "program/globals.h"
#include "qt_test_app.h"
#include "rich_text_editor.h"
#include "shell/main_window.h"
#include "start_steps.h"
#include "started_program_test.h"
#include "user_steps.h"

namespace {

using Step = ModalScript::Step;

// Adds click-and-key helpers on top of the fixture's program folder and recorded prompter.
class RecommendationsRoundTripTest : public StartedProgramTest {
 protected:
  // Shows the tab and puts the cursor on the item of the list, as a click on its text does.
  static QListWidget* pointAt(int tab, const char* list, int item) {
    // The tab is switched first so the list is shown before its item's rectangle is taken for the
    // click.
    ScreenField<QTabWidget>("tabRecommendations")->setCurrentIndex(tab);
    // The click goes to the viewport of the `QListWidget` inside the `CheckList`, since item views
    // take mouse events through their viewport.
    auto* view = ScreenField<CheckList>(list)->findChild<QListWidget*>();
    // Clicking the centre of the item's rectangle makes it the current item, so a following key
    // press acts on that item.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(item)).center());
    return view;
  }

  // Space toggles the current item's check. For example, `tick(11, "chklstReadingAchievement_2",
  // 5)` ticks the sixth item of a list on tab 11.
  static void tick(int tab, const char* list, int item) { QTest::keyClick(pointAt(tab, list, item), Qt::Key_Space); }
};

TEST_F(RecommendationsRoundTripTest, TickedItemsShowInTheViewerAndAreThereAfterARestart) {
  {
    // The `Program` lives in this block so it is destroyed before the second `Program` on the same
    // folder starts.
    Program program(folder.path());
    start(program, {Notice(), SetPassword(QStringLiteral("Secret1")), LogIn(QStringLiteral("admin"), QStringLiteral("secret1"))});
    MainWindow* window = program.mainWindow();
    Type("txtFirst", QStringLiteral("Maria"));
    Type("txtLast", QStringLiteral("Okafor"));
    QTest::mouseClick(ScreenField<QRadioButton>("optSex0"), Qt::LeftButton);  // Female
    Type("txtZantDOT", QStringLiteral("06102024"));
    Type("txtDOB", QStringLiteral("02141961"));
    // Entering the name and dates creates the first case, which the second run opens as the client
    // in the first row.
    ASSERT_EQ(gCaseID, 1);

    Trigger(window, "mnuWindowScreen10");
    ASSERT_EQ(Screens().active()->tag(), QStringLiteral("RECOMMEND"));
    // Items on two different tabs are ticked, so the values checked after the restart are `1u <<
    // 5` and `0b1u`.
    tick(11, "chklstReadingAchievement_2", 5);
    tick(0, "chklstMemoryAuditory_2", 0);

    QString shown;
    // The dialog is modal, so its text is copied inside the script before `cmdClose` is clicked.
    // The test regains control only after the dialog closes.
    ModalScript viewer({{QStringLiteral("frmDispRecom"), [&shown](QWidget* dialog) {
                           shown = dialog->findChild<RichTextEditor*>(QStringLiteral("TxInterpReport"))->plainText();
                           ModalScript::Click(QStringLiteral("cmdClose"))(dialog);
                         }}});
    QTest::mouseClick(ScreenField<QPushButton>("cmdDisplay"), Qt::LeftButton);
    // `finished()` shows the dialog actually opened and was answered.
    EXPECT_TRUE(viewer.finished());
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Grouping Information"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Maria"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral(" she "))) << shown.toStdString();
    // The other report tests treat a leftover `'@'` as a placeholder token left in the text.
    EXPECT_FALSE(shown.contains(u'@')) << shown.toStdString();
    window->close();
  }
  // The single message of the first run is the one from setting the password; the text of any
  // other message is printed.
  EXPECT_EQ(prompter.asked().size(), 1u) << prompter.texts().join(" | ").toStdString();  // the password set

  // Cleared so the empty check at the end counts only the second run's messages.
  prompter.clear();
  Program again(folder.path());
  start(again, {Notice(), LogIn(QStringLiteral("admin"), QStringLiteral("secret1"))});
  {
    ModalScript open({ChooseFirstClient()});
    Trigger(again.mainWindow(), "mnuFileOpen");
    EXPECT_TRUE(open.finished());
  }
  Trigger(again.mainWindow(), "mnuWindowScreen10");
  ASSERT_EQ(Screens().active()->tag(), QStringLiteral("RECOMMEND"));
  EXPECT_EQ(ScreenField<CheckList>("chklstMemoryAuditory_2")->value(), 0b1u);
  EXPECT_EQ(ScreenField<CheckList>("chklstReadingAchievement_2")->value(), 1u << 5);
  // The first-level list of the same area stays `0`, so the ticks went only to the lists that were
  // clicked.
  EXPECT_EQ(ScreenField<CheckList>("chklstMemoryAuditory_1")->value(), 0u);
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join(" | ").toStdString();
  again.mainWindow()->close();
}

}  // namespace
