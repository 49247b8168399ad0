/*
 * Tests ScreenManager against four LoggingScreens registered as numbers 0 to 3 with the tags
 * DEMOG, ZANT1, MOX1 and MOX2, each writing its handler calls into the fixture's shared log. Each
 * test drives the manager (show, load, close, unloadAll) or the MDI area directly, then compares
 * the calls logged since the last take() with the expected sequence. Setting `refusing` to a
 * screen's number makes that screen refuse its load.
 */
#include "navigation/screen_manager.h"

#include <QDialog>
#include <QMdiSubWindow>
#include <QtTest/QTest>

#include "navigation/data_screen.h"
#include "testing/logging_screen.h"
#include "testing/program_fixture.h"

namespace {

class ScreenManagerTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    ScreenManager& manager = makeScreens();
    // Number 0 is the demographics screen, which unloadAll() leaves for last and which close() may
    // refuse to close.
    const std::pair<int, const char*> screens[] = {{0, "DEMOG"}, {1, "ZANT1"}, {2, "MOX1"}, {3, "MOX2"}};
    for (auto [number, tag] : screens) {
      // The factory captures `this` and reads `refusing` only when it makes a screen, so a test
      // can set `refusing` after SetUp and still take effect, as ARefusedLoad does with 1.
      manager.registerScreen(number, [this, number, tag] {
        return new LoggingScreen(number, QString::fromLatin1(tag), &log, number != refusing);
      });
    }
    area->show();
  }

  // Returns the log and empties it, so each expectation sees only the calls made since the
  // previous take().
  QStringList take() {
    QStringList taken = log;
    log.clear();
    return taken;
  }

  // The cast holds because every registered factory makes a LoggingScreen; a number not loaded
  // gives nullptr.
  LoggingScreen* loaded(int number) { return static_cast<LoggingScreen*>(screens->screen(number)); }

  QStringList log;
  int refusing = -1;
};

QStringList Log(std::initializer_list<const char*> entries) {
  QStringList list;
  for (const char* entry : entries) list << QString::fromLatin1(entry);
  return list;
}

TEST_F(ScreenManagerTest, ShowingRunsTheHandlersInTheirOrder) {
  struct Step {
    int show;
    QStringList expected;
  };
  // The steps depend on one another: the third finds DEMOG loaded, so it only swaps activation,
  // and the fifth deactivates DEMOG because the third made it active.
  const Step steps[] = {
      {0, Log({"DEMOG load", "DEMOG activate"})},
      {1, Log({"ZANT1 load", "DEMOG deactivate", "ZANT1 activate"})},
      {0, Log({"ZANT1 deactivate", "DEMOG activate"})},  // loaded already: no second load
      {0, Log({})},                                      // already in front: nothing runs
      {2, Log({"MOX1 load", "DEMOG deactivate", "MOX1 activate"})},
  };
  for (const Step& step : steps) {
    EXPECT_TRUE(screens->show(step.show));
    EXPECT_EQ(take(), step.expected) << "show " << step.show;
    EXPECT_EQ(screens->active(), screens->screen(step.show));
    EXPECT_EQ(area->activeSubWindow()->widget(), screens->active());
  }
  // Screens 0, 1 and 2 were loaded; screen 3 never was.
  EXPECT_EQ(screens->loaded().size(), 3);
}

TEST_F(ScreenManagerTest, ARefusedLoadLeavesTheActiveScreenAsItWas) {
  refusing = 1;
  screens->show(0);
  take();
  EXPECT_FALSE(screens->show(1));
  EXPECT_EQ(take(), Log({"ZANT1 load"}));
  EXPECT_EQ(screens->screen(1), nullptr);
  EXPECT_EQ(screens->active(), screens->screen(0));
  // An unregistered number fails before any handler runs, so the log stays empty.
  EXPECT_FALSE(screens->show(7));  // not registered
  EXPECT_TRUE(take().isEmpty());
}

TEST_F(ScreenManagerTest, ALoadedButUnshownScreenStaysHiddenUntilShown) {
  screens->show(2);
  take();
  DataScreen* second = screens->load(3);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(take(), Log({"MOX2 load"}));
  EXPECT_FALSE(second->isVisible());
  EXPECT_EQ(screens->active(), screens->screen(2));
  // A second load of a loaded screen returns the same screen and runs no handler.
  EXPECT_EQ(screens->load(3), second);
  EXPECT_TRUE(take().isEmpty());
  screens->show(3);
  EXPECT_EQ(take(), Log({"MOX1 deactivate", "MOX2 activate"}));
  EXPECT_TRUE(second->isVisible());
}

TEST_F(ScreenManagerTest, SwitchingWindowsByTheUserLeavesTheFieldThenDeactivatesAndActivates) {
  screens->show(0);
  screens->show(1);
  // The area must be the active window for setFocus() to give the field the focus, and with it a
  // field to leave.
  QApplication::setActiveWindow(area.get());
  loaded(1)->field->setFocus();
  take();
  // A screen's parent widget is its QMdiSubWindow, so this is the user's switch to DEMOG.
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(screens->screen(0)->parentWidget()));
  // The focus wandering into the other window meanwhile is not the user leaving a field.
  EXPECT_EQ(take(), Log({"ZANT1 leave field", "ZANT1 deactivate", "DEMOG activate"}));
  EXPECT_EQ(screens->active(), screens->screen(0));
}

TEST_F(ScreenManagerTest, NoActiveWindowAroundAModalDialogRunsNoHandler) {
  screens->show(0);
  take();
  // Simulates the area reporting no active window, as it does around a modal dialog.
  emit area->subWindowActivated(nullptr);
  QDialog dialog(area.get());
  // Accepts the dialog as soon as it opens, so exec() returns.
  OnNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
  dialog.exec();
  EXPECT_EQ(take(), QStringList());
  EXPECT_EQ(screens->active(), screens->screen(0));
}

TEST_F(ScreenManagerTest, ClosingTheOnlyScreenIsRefused) {
  screens->show(0);
  take();
  screens->close(screens->active());
  EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Main window cannot be closed.")});
  EXPECT_EQ(prompter.asked().at(0).icon, MessageIcon::Information);
  EXPECT_TRUE(take().isEmpty());
  EXPECT_NE(screens->screen(0), nullptr);
}

TEST_F(ScreenManagerTest, ClosingTheActiveScreenUnloadsItAndActivatesTheOneBehind) {
  screens->show(0);
  screens->show(1);
  take();
  screens->close(screens->active());
  EXPECT_EQ(take(), Log({"ZANT1 unload", "DEMOG activate"}));
  EXPECT_EQ(screens->screen(1), nullptr);
  EXPECT_EQ(screens->active(), screens->screen(0));
  // The screen that becomes active again keeps its maximized state.
  EXPECT_TRUE(area->activeSubWindow()->isMaximized()) << "the screen behind fills the area as it did";
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(ScreenManagerTest, TheChildWindowsCloseBoxActsAsFileClose) {
  screens->show(0);
  screens->show(1);
  take();
  area->activeSubWindow()->close();
  EXPECT_EQ(take(), Log({"ZANT1 unload", "DEMOG activate"}));
  // DEMOG is now the only screen, so its close box is refused like File > Close.
  area->activeSubWindow()->close();
  EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Main window cannot be closed.")});
  EXPECT_NE(screens->screen(0), nullptr);
}

TEST_F(ScreenManagerTest, UnloadingAllLeavesTheDemographicsScreenForLastAndActivatesNothing) {
  screens->show(2);
  screens->show(0);
  screens->load(3);
  screens->show(1);
  take();
  screens->unloadAll();
  // Loaded in the order 2, 0, 3, 1; unloaded in that order with DEMOG moved to the end, and none
  // activated in between.
  EXPECT_EQ(take(), Log({"MOX1 unload", "MOX2 unload", "ZANT1 unload", "DEMOG unload"}));
  EXPECT_TRUE(screens->loaded().isEmpty());
  EXPECT_EQ(screens->active(), nullptr);
}

TEST_F(ScreenManagerTest, AWindowTheAreaActivatesWhileAllUnloadRunsNoHandler) {
  screens->show(0);
  screens->show(1);
  take();
  // ZANT1 goes first; while its handler runs (a message box of it waiting), the area activates DEMOG.
  auto* demographics = qobject_cast<QMdiSubWindow*>(screens->screen(0)->parentWidget());
  // Activates DEMOG while ZANT1's unload handler runs; no "DEMOG activate" may appear.
  QObject::connect(loaded(1), &LoggingScreen::unloading, [&] { area->setActiveSubWindow(demographics); });
  screens->unloadAll();
  EXPECT_EQ(take(), Log({"ZANT1 unload", "DEMOG unload"}));
  EXPECT_EQ(screens->active(), nullptr);
}

TEST_F(ScreenManagerTest, TheCaptionNamesTheClient) {
  // The caption is built from the client's names in the scoring library's case record.
  K32(SetCaseFirstName)("Ann");
  K32(SetCaseLastName)("Lee");
  screens->show(0);
  EXPECT_EQ(screens->active()->windowTitle(), QStringLiteral("demog for Ann Lee"));
  EXPECT_EQ(screens->findByTag(QStringLiteral("DEMOG")), screens->screen(0));
  EXPECT_EQ(screens->findByTag(QStringLiteral("REPORT")), nullptr);
}

TEST_F(ScreenManagerTest, TheOpenReportWarningComesBeforeEachActivation) {
  screens->setOpenReportWarning([this] { log << QStringLiteral("warning"); });
  screens->show(0);
  screens->show(1);
  // The warning comes after the previous screen's deactivate and right before each activate.
  EXPECT_EQ(take(), Log({"DEMOG load", "warning", "DEMOG activate", "ZANT1 load", "DEMOG deactivate", "warning",
                         "ZANT1 activate"}));
}

TEST_F(ScreenManagerTest, ACommandLeavesTheFocusedFieldBeforeSavingTheScreen) {
  screens->show(0);
  QApplication::setActiveWindow(area.get());
  loaded(0)->field->setFocus();
  ASSERT_TRUE(loaded(0)->field->hasFocus());
  take();
  screens->commitActiveScreen();
  // The field is left first, so that its value is taken before the screen is saved.
  EXPECT_EQ(take(), Log({"DEMOG leave field", "DEMOG save"}));
  EXPECT_FALSE(loaded(0)->field->hasFocus());
}

}  // namespace
