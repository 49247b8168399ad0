/*
 * Builds the main window's MDI frame, toolbar, menus and fixed left dock. Each menu and toolbar
 * command runs through runCommand, which leaves the focused field and saves the active screen,
 * runs the command, then returns to the field. The view toggles and the two Exit entries skip that
 * path; Exit goes straight to closeEvent, which asks the ScreenManager to unload all screens
 * before calling ShutDown. The constructor hands the screen manager and a report-options command
 * to free functions, and the destructor clears both. The Window menu and the command panel show
 * only screens the manager has registered.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "cases/case_lifecycle.h"
#include "navigation/data_screen.h"
#include "navigation/navigation.h"
#include "navigation/screen_manager.h"
#include "options/option_set.h"
#include "options/options_dialog.h"
#include "program/globals.h"
#include "program/messages.h"
#include "program/product.h"
#include "program/shut_down.h"
#include "reports/narrative_reports.h"
#include "reports/report_command.h"
#include "reports/report_commands.h"
#include "reports/report_entries.h"
#include "reports/report_state.h"
#include "reports/report_window_warning.h"
#include "scorefiles/export_dialog.h"
#include "scorefiles/score_import.h"
#include "security/security.h"
#include "shell/about_box.h"
#include "shell/command_panel.h"
#include "shell/program_help.h"
#include "shell/report_icons.h"
#include "shell/screen_entries.h"
#include "settings_store.h"

namespace {

// Save As acts on the narrative report; the statistical viewer has none.
void SaveReportAs() {
  if (!gStatViewerActive) ExportReport();
}

}  // namespace

// settings_ is created in the initializer list because the report-options command and showOptions
// dereference it.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), settings_(std::make_unique<SettingsStore>()) {
  setObjectName(QStringLiteral("frmMainMDI"));
  setWindowTitle(kProductName);

  mdiArea_ = new QMdiArea(this);
  mdiArea_->setObjectName(QStringLiteral("mdiArea"));
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdiArea_);
  screens_ = new ScreenManager(mdiArea_, this);
  // The destructor passes nullptr here again, since the manager is a child of this window and is
  // deleted with it.
  InstallScreens(screens_);
  screens_->setOpenReportWarning([] { ReportWindowOpenWarning(1); });
  SetReportOptionsCommand([this] {
    // Over the report dialog, which it blocks as it blocks the main window: both are window-modal.
    QWidget* over = QApplication::activeModalWidget();
    // With no modal dialog open, the options open over the main window itself.
    if (over == nullptr) over = this;
    ShowOptionsDialog(optionsHost_, *settings_, over);
    // Focus goes back to the window the options dialog was shown over.
    over->activateWindow();
  });
  // Keeps the Window menu and the panel in step with each change to the registrations.
  connect(screens_, &ScreenManager::screensChanged, this, [this] { offerRegisteredScreens(); });

  // Panel clicks go through runCommand like the menu entries, so the active screen is saved before
  // the switch.
  picCommand_ = new CommandPanel([this](int screen) { runCommand([screen] { GoToScreen(screen); }); }, this);
  commandDock_ = new QDockWidget(this);
  commandDock_->setObjectName(QStringLiteral("commandDock"));
  // With no dock features and an empty title-bar widget, the panel can't be moved, floated or
  // closed from its frame. The View toggle is the only way to hide it.
  commandDock_->setFeatures(QDockWidget::NoDockWidgetFeatures);
  commandDock_->setTitleBarWidget(new QWidget(commandDock_));
  commandDock_->setWidget(picCommand_);
  addDockWidget(Qt::LeftDockWidgetArea, commandDock_);

  // The toolbar is built before the menus because buildMenus passes tbToolBar_ and commandDock_ to
  // the View toggles.
  buildToolBar();
  buildMenus();
  // This runs after both builders because command() finds actions by object name and returns
  // nullptr for any that don't exist yet.
  InstallReportEntries({.toolbarPrint = command(QStringLiteral("cmdPrint")),
                        .toolbarCopy = command(QStringLiteral("cmdCopy")),
                        .menuPrint = command(QStringLiteral("mnuFilePrint")),
                        .toolbarSaveAs = command(QStringLiteral("cmdSaveAs")),
                        .menuSaveAs = command(QStringLiteral("mnuFileSaveAs"))});
  statusBar()->setObjectName(QStringLiteral("sbStatusBar"));
  // Hidden at start, to match the Status Bar toggle, which buildMenus creates unchecked.
  statusBar()->hide();
  // Must follow buildMenus, which fills windowEntries_; later changes arrive through
  // screensChanged.
  offerRegisteredScreens();
  SetHelpOwner(this);
}

MainWindow::~MainWindow() {
  // Drops the stored command that captures this before the window is destroyed.
  SetReportOptionsCommand({});
  InstallScreens(nullptr);
}

// findChild searches all descendants, so it finds both menu actions, whose parents are their
// menus, and toolbar actions.
QAction* MainWindow::command(const QString& name) const { return findChild<QAction*>(name); }

void MainWindow::runCommand(const std::function<void()>& command) {
  // Held as a QPointer, which becomes null if the command deletes the field, for example by
  // closing its screen.
  const QPointer<QWidget> field = screens_->leaveFocusedField();
  screens_->saveActiveScreen();
  command();
  screens_->returnToField(field);
}

void MainWindow::showOptions(bool forNewClients) {
  if (forNewClients) {
    // The flag tells the options dialog to edit the defaults for new clients; this path gives no
    // open-report warning.
    gOptionsForNewClients = true;
  } else {
    ReportWindowOpenWarning(2);
  }
  // The dialog opens on the tab stored in gOptionsTab, which the Options menu entries set
  // beforehand.
  ShowOptionsDialog(optionsHost_, *settings_, this);
  activateWindow();
}

QAction* MainWindow::addMenuEntry(QMenu* menu, const QString& name, const QString& text, const QKeySequence& shortcut) {
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  // An empty sequence leaves the action without a shortcut.
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  return action;
}

QAction* MainWindow::addCommand(QMenu* menu, const QString& name, const QString& text, std::function<void()> run,
                                const QKeySequence& shortcut) {
  QAction* action = addMenuEntry(menu, name, text, shortcut);
  // run is moved into the slot, so each trigger runs that stored copy through runCommand.
  connect(action, &QAction::triggered, this, [this, run = std::move(run)] { runCommand(run); });
  return action;
}

QAction* MainWindow::addToolEntry(const QString& name, const QString& text, const QString& tip, const QIcon& icon) {
  QAction* action = tbToolBar_->addAction(icon, text);
  action->setObjectName(name);
  action->setToolTip(tip);
  return action;
}

QAction* MainWindow::addToolButton(const QString& name, const QString& text, const QString& tip, const QIcon& icon,
                                   std::function<void()> run) {
  QAction* action = addToolEntry(name, text, tip, icon);
  connect(action, &QAction::triggered, this, [this, run = std::move(run)] { runCommand(run); });
  return action;
}

QAction* MainWindow::addViewToggle(QMenu* menu, const QString& name, const QString& text, QWidget* target,
                                   bool shown) {
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  action->setCheckable(true);
  // The action is checked before the connection exists, so this doesn't touch target; shown must
  // match target's current visibility.
  action->setChecked(shown);
  connect(action, &QAction::toggled, target, &QWidget::setVisible);
  return action;
}

void MainWindow::buildToolBar() {
  tbToolBar_ = addToolBar(QStringLiteral("Toolbar"));
  tbToolBar_->setObjectName(QStringLiteral("tbToolBar"));
  tbToolBar_->setMovable(false);
  tbToolBar_->setFloatable(false);
  tbToolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  tbToolBar_->setIconSize(QSize(24, 24));
  QStyle* look = style();
  addToolButton(QStringLiteral("cmdNew"), QStringLiteral("New"), QStringLiteral("Start a New Client"),
                look->standardIcon(QStyle::SP_FileIcon), [] { StartNewCase(); });
  addToolButton(QStringLiteral("cmdOpen"), QStringLiteral("Open"), QStringLiteral("Select Existing Client"),
                look->standardIcon(QStyle::SP_DialogOpenButton), [] { OpenExistingCase(); });
  addToolButton(QStringLiteral("cmdReport"), QStringLiteral("Report"), QStringLiteral("Generate or Display Report"),
                ReportIcon(), [] { ReportSelectAndRun(); });
  // Save As, Print and Copy start disabled; the constructor passes these actions to
  // InstallReportEntries.
  addToolButton(QStringLiteral("cmdSaveAs"), QStringLiteral("Save As"), QStringLiteral("Save Report as RTF File"),
                look->standardIcon(QStyle::SP_DialogSaveButton), [] { SaveReportAs(); })
      ->setEnabled(false);
  addToolButton(QStringLiteral("cmdPrint"), QStringLiteral("Print"), QStringLiteral("Print Current Report"),
                PrintIcon(), [] { PrintActiveReport(); })
      ->setEnabled(false);
  addToolButton(QStringLiteral("cmdCopy"), QStringLiteral("Copy"), QStringLiteral("Copy Report to Clipboard"),
                CopyIcon(), [] { CopyActiveReport(); })
      ->setEnabled(false);
  tbToolBar_->addSeparator();
  // false means the options of the current client, with the open-report warning.
  addToolButton(QStringLiteral("cmdOptions"), QStringLiteral("Options"), QStringLiteral("Set Options for Current Client"),
                look->standardIcon(QStyle::SP_FileDialogDetailedView), [this] { showOptions(false); });
  addToolButton(QStringLiteral("cmdHelp"), QStringLiteral("Help"), QStringLiteral("Help"),
                look->standardIcon(QStyle::SP_DialogHelpButton), [] { ShowHelpContents(); });
  // Exit saves each screen as it closes it (closeEvent), not first as well: a failed save is told once.
  connect(addToolEntry(QStringLiteral("cmdExit"), QStringLiteral("Exit"), QStringLiteral("Exit Program"),
                       look->standardIcon(QStyle::SP_DialogCloseButton)),
          &QAction::triggered, this, &QWidget::close);
  // Gives every toolbar button NoFocus, so a click doesn't move keyboard focus off the screen's
  // field before runCommand leaves it.
  for (QAction* action : tbToolBar_->actions()) {
    if (QWidget* button = tbToolBar_->widgetForAction(action)) button->setFocusPolicy(Qt::NoFocus);
  }
}

void MainWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  addCommand(file, QStringLiteral("mnuFileNew"), QStringLiteral("&New Client"), [] { StartNewCase(); },
             QKeySequence(Qt::CTRL | Qt::Key_N));
  addCommand(file, QStringLiteral("mnuFileOpen"), QStringLiteral("&Open Client"), [] { OpenExistingCase(); },
             QKeySequence(Qt::CTRL | Qt::Key_O));
  addCommand(file, QStringLiteral("mnuFileClose"), QStringLiteral("&Close"),
             [this] { screens_->close(screens_->active()); });
  addCommand(file, QStringLiteral("mnuFileSaveAs"), QStringLiteral("Save &As..."), [] { SaveReportAs(); })
      ->setEnabled(false);
  addCommand(file, QStringLiteral("mnuFilePrint"), QStringLiteral("&Print..."), [] { PrintActiveReport(); },
             QKeySequence(Qt::CTRL | Qt::Key_P))
      ->setEnabled(false);
  file->addSeparator();
  // The score import stays out of the user's reach.
  addCommand(file, QStringLiteral("mnuFileImport"), QStringLiteral("&Import Database..."),
             [] { ImportScoreFileCommand(); })
      ->setVisible(false);
  addCommand(file, QStringLiteral("mnuFileExport"), QStringLiteral("&Export Database..."),
             [this] { ShowExportDialog(this); });
  file->addSeparator();
  QMenu* passwords = file->addMenu(QStringLiteral("Pass&words"));
  addCommand(passwords, QStringLiteral("mnuFileAddUser"), QStringLiteral("&Add New User"), [this] {
    if (!IsAdministrator(gUserName)) {
      Messages().tell(QStringLiteral("Only the System Administrator can add new users."), MessageIcon::Information);
      return;
    }
    AddChangeUser(1, this);
    // activateWindow brings focus back to the main window once the user dialog returns.
    activateWindow();
  });
  // Every user, the administrator included, may change the own password.
  addCommand(passwords, QStringLiteral("mnuFileChangePassword"), QStringLiteral("&Change Password"), [this] {
    // Mode 2 opens the Change Password dialog.
    AddChangeUser(2, this);
    activateWindow();
  });
  file->addSeparator();
  // Uses a plain entry, like cmdExit, because closeEvent unloads the screens itself.
  connect(addMenuEntry(file, QStringLiteral("mnuFileExit"), QStringLiteral("E&xit")), &QAction::triggered, this,
          &QWidget::close);

  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  // The dock and the toolbar start shown, the status bar hidden.
  addViewToggle(view, QStringLiteral("mnuViewCommandPanel"), QStringLiteral("&Command Panel"), commandDock_, true);
  addViewToggle(view, QStringLiteral("mnuViewToolbar"), QStringLiteral("&Toolbar"), tbToolBar_, true);
  addViewToggle(view, QStringLiteral("mnuViewStatusBar"), QStringLiteral("Status &Bar"), statusBar(), false);

  QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
  // The array index is the options tab: entry i stores i in gOptionsTab, so the second entry opens
  // tab 1.
  const std::pair<const char*, const char*> pages[] = {{"mnuOptionsTables", "&Tables and Graphs"},
                                                        {"mnuOptionsZant", "&ZANT-III..."},
                                                        {"mnuOptionsMox", "M&OX-III..."},
                                                        {"mnuOptionsFormat", "&Format"}};
  // The bound of 4 matches the number of pages in the array.
  for (int tab = 0; tab < 4; ++tab) {
    addCommand(options, QLatin1String(pages[tab].first), QLatin1String(pages[tab].second), [this, tab] {
      gOptionsTab = static_cast<std::int16_t>(tab);
      showOptions(false);
    });
  }
  options->addSeparator();
  addCommand(options, QStringLiteral("mnuOptionsNewClients"), QStringLiteral("&New Clients..."),
             [this] { showOptions(true); });

  windowMenu_ = menuBar()->addMenu(QStringLiteral("&Window"));
  for (const ScreenEntry& entry : kScreenEntries) {
    const int screen = entry.number;
    // Kept by screen number for offerRegisteredScreens; choosing an entry also saves the active
    // screen first, through runCommand.
    windowEntries_[screen] = addCommand(windowMenu_, QStringLiteral("mnuWindowScreen%1").arg(screen),
                                        QString::fromLatin1(entry.menuText), [screen] { GoToScreen(screen); });
  }
  windowMenu_->addSeparator();
  addCommand(windowMenu_, QStringLiteral("mnuWindowReport"), QStringLiteral("&Report"), [] { ReportSelectAndRun(); });

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  addCommand(help, QStringLiteral("mnuHelpContents"), QStringLiteral("&Contents"), [] { ShowHelpContents(); });
  addCommand(help, QStringLiteral("mnuHelpSearch"), QStringLiteral("&Search For Help On..."),
             [] { ShowHelpIndex(); });
  addCommand(help, QStringLiteral("mnuHelpHowDoI"), QStringLiteral("&How do I?..."),
             [] { ShowKeywordHelp(QStringLiteral("How Do I?")); });
  help->addSeparator();
  addCommand(help, QStringLiteral("mnuHelpAbout"), QStringLiteral("&About ") + kProductName + QStringLiteral("..."),
             [this] {
               // The box lives on the stack: exec blocks until OK or close, and the box is
               // destroyed on return.
               AboutBox about(this);
               about.exec();
               activateWindow();
             });
}

void MainWindow::offerRegisteredScreens() {
  // One predicate serves both the menu and the panel, so they show the same screens.
  auto offered = [this](int screen) { return screens_->isRegistered(screen); };
  for (auto& [screen, action] : windowEntries_) action->setVisible(offered(screen));
  picCommand_->offerScreens(offered);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // shutDown_ lets the unload and ShutDown run at most once; a close event that arrives after
  // shutdown has begun is simply accepted.
  if (!shutDown_) {
    // Leaving the field first puts its pending value into what each screen saves as it unloads.
    const QPointer<QWidget> field = screens_->leaveFocusedField();
    // Cancelled (an edited report, an edit that cannot be saved): the program goes on as it was.
    if (!screens_->queryUnloadAll()) {
      screens_->returnToField(field);
      event->ignore();
      return;
    }
    // Set before ShutDown, so any close event that follows skips straight to accept.
    shutDown_ = true;
    ShutDown();
  }
  event->accept();
}
