/*
 * Drives a live MainWindow under ProgramFixture, with screen 0 registered as NotingScreen.
 * NotingScreen logs field leaves, saves and unloads, so tests can check the order that runCommand
 * and closeEvent impose. Commands are fired with trigger, which finds each action by object name.
 * Dialogs opened along the way are handled through OnNextModal callbacks, and messages through the
 * fixture's prompter. Help tests find the viewer among the top-level widgets and click with
 * UserClick, so window modality applies as it would for a user.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

#include "help_viewer.h"
#include "cases/open_case_dialog.h"
#include "navigation/data_screen.h"
#include "navigation/screen_manager.h"
#include "reports/report_dialog.h"
#include "reports/report_state.h"
#include "scorefiles/export_dialog.h"
#include "shell/about_box.h"
#include "shell/program_texts.h"
#include "testing/program_fixture.h"

namespace {

// Screen 0 as a stand-in that notes what the main window asks of it.
class NotingScreen : public DataScreen {
 public:
  // Built with screen number 0 and that screen's codes, so the manager handles it as screen 0.
  explicit NotingScreen(QStringList* log) : DataScreen(0, QStringLiteral("DEMOG"), QStringLiteral("Demographics")), log_(log) {
    field = new QLineEdit(this);
    (new QVBoxLayout(this))->addWidget(field);
    // The screen filters its own field's events so that each leave can be logged.
    field->installEventFilter(this);
  }
  void save() override { *log_ << QStringLiteral("save"); }
  void unloaded() override { *log_ << QStringLiteral("unload"); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (LeavesField(event)) *log_ << QStringLiteral("leave field");
    // Returning false lets every event reach the field as usual.
    return false;
  }

  QLineEdit* field;

 private:
  QStringList* log_;
};

// The help window; nullptr while there is none.
HelpViewer* HelpWindow() {
  // Returns the first top-level HelpViewer, whether it is visible or not.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* viewer = qobject_cast<HelpViewer*>(window)) return viewer;
  }
  return nullptr;
}

// A click as the window system delivers it: a window that a modal dialog
// blocks never gets it (nor the window manager's close).
void UserClick(QWidget* widget, QPoint at = {}) {
  QWidget* window = widget->window();
  // A null point means the widget's centre; because QPoint{} is (0,0), an explicit click at the
  // top-left corner also lands at the centre.
  const QPoint pos = widget->mapTo(window, at.isNull() ? widget->rect().center() : at);
  // The click goes to the window handle rather than the widget, so Qt's modality checks run on it.
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pos);
}

class MainWindowTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    window = std::make_unique<MainWindow>();
    // The factory runs when screen 0 is first shown, and each NotingScreen writes into this
    // fixture's log.
    window->screens().registerScreen(0, [this] { return new NotingScreen(&log); });
    window->offerRegisteredScreens();
    window->show();
    // Makes the main window the active one, so focus and window-modal behaviour work as they would
    // on a desktop.
    QApplication::setActiveWindow(window.get());
  }
  void TearDown() override {
    // The window's destructor runs before the fixture undoes its own setup.
    window.reset();
    ProgramFixture::TearDown();
  }

  void trigger(const char* name) {
    QAction* action = window->command(QLatin1String(name));
    // A failed ASSERT returns from trigger only; the test goes on and fails at its next check.
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }

  std::unique_ptr<MainWindow> window;
  QStringList log;
};

TEST_F(MainWindowTest, TheToolbarOffersOnlyTheCommandsThatExist) {
  QStringList texts, tips;
  for (QAction* action : window->toolBar()->actions()) {
    if (action->isSeparator()) continue;
    texts << action->text();
    tips << action->toolTip();
  }
  // Separators are skipped, and the lists follow the toolbar's order.
  EXPECT_EQ(texts, (QStringList{"New", "Open", "Report", "Save As", "Print", "Copy", "Options", "Help", "Exit"}));
  EXPECT_EQ(tips, (QStringList{"Start a New Client", "Select Existing Client", "Generate or Display Report",
                               "Save Report as RTF File",
                               "Print Current Report", "Copy Report to Clipboard", "Set Options for Current Client",
                               "Help", "Exit Program"}));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("ZANT-III-MOX-III Writer"));
}

TEST_F(MainWindowTest, TheWindowMenuAndPanelOfferTheRegisteredScreens) {
  // SetUp registers only screen 0, so screen 1's entry starts hidden.
  EXPECT_TRUE(window->command(QStringLiteral("mnuWindowScreen0"))->isVisible());
  EXPECT_FALSE(window->command(QStringLiteral("mnuWindowScreen1"))->isVisible());
  window->screens().registerScreen(1, [this] { return new NotingScreen(&log); });
  window->offerRegisteredScreens();
  EXPECT_TRUE(window->command(QStringLiteral("mnuWindowScreen1"))->isVisible());
  EXPECT_EQ(window->command(QStringLiteral("mnuWindowScreen1"))->text(), QStringLiteral("&ZANT-III Data"));
}

TEST_F(MainWindowTest, ViewTogglesShowAndHideTheBars) {
  // The status bar starts hidden; each trigger flips one toggle.
  EXPECT_FALSE(window->statusBar()->isVisible());
  trigger("mnuViewStatusBar");
  EXPECT_TRUE(window->statusBar()->isVisible());
  trigger("mnuViewToolbar");
  EXPECT_FALSE(window->toolBar()->isVisible());
  EXPECT_FALSE(window->command(QStringLiteral("mnuViewToolbar"))->isChecked());
  trigger("mnuViewCommandPanel");
  EXPECT_FALSE(window->commandDock()->isVisible());
}

TEST_F(MainWindowTest, OnlyTheAdministratorAddsUsers) {
  // A user name that isn't the administrator's gets only the message, and no dialog.
  gUserName = QStringLiteral("bea");
  trigger("mnuFileAddUser");
  EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Only the System Administrator can add new users.")});
}

TEST_F(MainWindowTest, TheAdministratorMayChangeItsOwnPassword) {
  gUserName = QStringLiteral("Admin");
  QString opened;
  // The next modal is the password dialog; rejecting it ends its exec so trigger returns.
  OnNextModal([&opened](QWidget* modal) {
    opened = modal->windowTitle();
    static_cast<QDialog*>(modal)->reject();
  });
  trigger("mnuFileChangePassword");
  EXPECT_EQ(opened, QStringLiteral("Change Password"));
  // No message is shown, so the administrator wasn't turned away.
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(MainWindowTest, EveryCommandFirstLeavesTheFieldAndSavesTheScreen) {
  window->screens().show(0);
  auto* screen = static_cast<NotingScreen*>(window->screens().active());
  screen->field->setFocus();
  ASSERT_TRUE(screen->field->hasFocus());
  log.clear();
  // Screen 0 refuses to close, but runCommand still leaves the field and saves the screen first.
  trigger("mnuFileClose");
  EXPECT_EQ(log, (QStringList{"leave field", "save"}));
  EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Main window cannot be closed.")});
  // The screen stayed in front: the user is back in the field.
  EXPECT_TRUE(screen->field->hasFocus());
}

TEST_F(MainWindowTest, EveryWayOutUnloadsTheScreensOnceAndClosesTheDatabase) {
  for (const char* way : {"close box", "mnuFileExit", "cmdExit"}) {
    // Each pass reopens the database that the previous pass closed, then builds a fresh window
    // with screen 0 shown and its field focused.
    if (!gDB.has_value()) gDB.emplace(Database::open(databaseFile(), OpenMode::Exclusive));
    window.reset();
    window = std::make_unique<MainWindow>();
    window->screens().registerScreen(0, [this] { return new NotingScreen(&log); });
    window->show();
    QApplication::setActiveWindow(window.get());
    window->screens().show(0);
    static_cast<NotingScreen*>(window->screens().active())->field->setFocus();
    log.clear();
    if (QLatin1String(way) == QLatin1String("close box")) {
      // close() sends the same close event as the window's close box.
      window->close();
    } else {
      trigger(way);
    }
    // The field in hand is left first, so that its value is in what the screen saves; each screen
    // saves once, as it unloads, so a save that fails is told once and the one Exit ends the run.
    EXPECT_EQ(log, (QStringList{"leave field", "unload"})) << way;
    // An empty gDB shows that the shutdown ran and closed the database.
    EXPECT_FALSE(gDB.has_value()) << way;
    EXPECT_FALSE(window->isVisible()) << way;
  }
}

TEST_F(MainWindowTest, TheOptionsOpenOnTheTabOfTheEntryOrOfTheActiveScreen) {
  struct Case {
    const char* command;
    int tabBefore;
    int tabShown;
    const char* caption;
  };
  // tabBefore presets gOptionsTab; the menu entries overwrite it, and cmdOptions keeps it.
  const Case cases[] = {
      {"mnuOptionsZant", 0, 1, "Options for "},
      {"mnuOptionsFormat", 0, 3, "Options for "},
      {"cmdOptions", 2, 2, "Options for "},  // the tab the active screen chose
      {"mnuOptionsNewClients", 0, 0, "Options for New Clients"},
  };
  for (const Case& c : cases) {
    gOptionsTab = static_cast<std::int16_t>(c.tabBefore);
    int shown = -1;
    QString caption;
    OnNextModal([&](QWidget* modal) {
      shown = modal->findChild<QTabWidget*>(QStringLiteral("tabOptions"))->currentIndex();
      caption = modal->windowTitle();
      // Cancel closes the dialog so that trigger returns.
      modal->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    trigger(c.command);
    EXPECT_EQ(shown, c.tabShown) << c.command;
    EXPECT_EQ(caption, QLatin1String(c.caption)) << c.command;
    // The new-clients flag must be clear again once the dialog has closed.
    EXPECT_FALSE(gOptionsForNewClients);
  }
}

TEST_F(MainWindowTest, TheCaseOptionsWarnOfAnOpenReportWindowAndTheNewClientDefaultsDoNot) {
  const std::pair<const char*, bool> cases[] = {
      {"mnuOptionsTables", true}, {"cmdOptions", true}, {"mnuOptionsNewClients", false}};
  for (const auto& [command, warns] : cases) {
    gReportWindowOpen = true;
    prompter.clear();
    // The warning is answered No, and any options dialog that opens is then cancelled.
    prompter.answerNext(MessageAnswer::No);
    OnNextModal([](QWidget* modal) { modal->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click(); });
    trigger(command);
    ASSERT_EQ(prompter.asked().size(), warns ? 1u : 0u) << command;
    if (warns) {
      EXPECT_TRUE(prompter.texts()[0].contains(QStringLiteral("Changes to the options"))) << command;
    }
  }
  // Reset so that later tests see no open report window.
  gReportWindowOpen = false;
}

TEST_F(MainWindowTest, HelpOpensTheTopicsOfTheProgramFolder) {
  // Help topics are read from the help folder beside the built binaries.
  gHelpFolder = QStringLiteral(TORVA_BIN_DIR "/help");
  trigger("mnuHelpHowDoI");
  auto* viewer = HelpWindow();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_TRUE(viewer->isWindow());
}

TEST_F(MainWindowTest, HelpOpensClearOfTheMenuToolbarAndPanelAndEscapeClosesIt) {
  gHelpFolder = QStringLiteral(TORVA_BIN_DIR "/help");
  // A fixed, screen-sized geometry, so the help's placement can be checked against the bars.
  window->setGeometry(0, 0, 1366, 768);
  QCoreApplication::processEvents();
  trigger("mnuHelpContents");
  HelpViewer* help = HelpWindow();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(help->isVisible());
  // Gives a widget's rectangle in global coordinates, to compare with the help's frame geometry.
  auto globalRect = [](const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint()), widget->size()); };
  for (const QWidget* bar : std::initializer_list<const QWidget*>{
           window->menuBar(), window->toolBar(), window->findChild<QDockWidget*>(QStringLiteral("commandDock"))}) {
    EXPECT_FALSE(help->frameGeometry().intersects(globalRect(bar))) << bar->objectName().toStdString();
  }

  // Escape closes it from wherever the focus is in it.
  const std::function<QWidget*()> focused[] = {
      [help] { return help->browser(); },
      [help] { return help->findChild<QListWidget*>(QStringLiteral("contents")); },
      [help] { return help->findChild<QLineEdit*>(); },
  };
  for (const auto& target : focused) {
    // Shown again before each case, since the previous Escape hid it.
    help->showContents();
    QApplication::setActiveWindow(help);
    QWidget* widget = target();
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible()) << widget->metaObject()->className();
  }
}

TEST_F(MainWindowTest, HelpFromADialogOpensAsFromTheMainWindowAndEscapeClosesItFirst) {
  gHelpFolder = QStringLiteral(TORVA_BIN_DIR "/help");
  window->setGeometry(0, 0, 1366, 768);
  QCoreApplication::processEvents();
  // Escape as the window system delivers it: to the window that is active.
  auto escape = [] {
    QCoreApplication::processEvents();  // the window system's word on which window is active
    QTest::keyClick(QApplication::activeWindow()->windowHandle(), Qt::Key_Escape);
  };
  trigger("mnuHelpContents");
  HelpViewer* help = HelpWindow();
  ASSERT_NE(help, nullptr);
  // The placement from the main window, which help opened from each dialog must match.
  const QRect fromMainWindow = help->geometry();
  escape();
  ASSERT_FALSE(help->isVisible());

  struct Case {
    const char* dialog;
    std::function<void()> open;
    const char* helpButton;
  };
  MainWindow* main = window.get();
  const Case cases[] = {
      {"Options", [this] { trigger("mnuOptionsFormat"); }, "cmdHelp"},
      {"Select Reports", [main] { ReportDialog({}, main).exec(); }, "cmdReport(3)"},
      {"Open Client", [main] { OpenCaseDialog(main).exec(); }, "cmdHelp"},
      {"Export", [main] { ExportDialog(main).exec(); }, "cmdHelp"},
      {"About", [this] { trigger("mnuHelpAbout"); }, "cmdCredits"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    bool visited = false;
    // Runs while the dialog's exec is open. It clicks the dialog's help button as a user would,
    // then checks that the help is visible, in the same place, active and usable despite the
    // window-modal dialog.
    OnNextModal([&](QWidget* dialog) {
      visited = true;
      UserClick(dialog->findChild<QPushButton*>(QLatin1String(c.helpButton)));
      ASSERT_TRUE(help->isVisible());
      EXPECT_EQ(help->geometry(), fromMainWindow);
      QCoreApplication::processEvents();
      EXPECT_EQ(QApplication::activeWindow(), help);

      // Usable: a click on the contents shows another topic.
      auto* contents = help->findChild<QListWidget*>(QStringLiteral("contents"));
      const QUrl before = help->browser()->source();
      // Clicks the first contents item; the browser's source must change.
      UserClick(contents->viewport(), contents->visualItemRect(contents->item(0)).center());
      EXPECT_NE(help->browser()->source(), before);

      escape();
      EXPECT_FALSE(help->isVisible());
      // The first Escape must close the help and leave the dialog open; a second Escape, with the
      // dialog active, closes the dialog.
      ASSERT_TRUE(dialog->isVisible()) << "Escape closed the dialog, not the help";
      QApplication::setActiveWindow(dialog);
      escape();
      EXPECT_FALSE(dialog->isVisible());
    });
    c.open();
    EXPECT_TRUE(visited);
    // No modal widget may be left over before the next case.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  // Help opened from the main window again: as it was at first.
  trigger("mnuHelpContents");
  EXPECT_EQ(help->geometry(), fromMainWindow);
}

TEST_F(MainWindowTest, TheAboutBoxNamesTheVersionAndThePlatform) {
  // A fixed version, so the heading can be compared exactly.
  gVersion = QStringLiteral("1.1.0.0");
  AboutBox about(window.get());
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About ZANT-III-MOX-III Writer"));
  EXPECT_EQ(about.lbl1->text(), QStringLiteral("ZANT-III-MOX-III Writer version 1.1.0.0\n") + PlatformName());
  // Only PlatformName supplies the platform part, and it must not be empty.
  EXPECT_FALSE(PlatformName().isEmpty());
  EXPECT_FALSE(about.lbl1->text().contains(QStringLiteral("Windows")));
}

}  // namespace
