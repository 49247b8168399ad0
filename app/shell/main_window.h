#pragma once

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>

#include "shell/options_host.h"

class CommandPanel;
class QAction;
class QDockWidget;
class QMdiArea;
class QToolBar;
class ScreenManager;
class SettingsStore;

// The main window: an MDI frame whose menus, toolbar and command panel start
// every command; the screens are its child windows. Closing it shuts the
// program down.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  ScreenManager& screens() { return *screens_; }
  QMdiArea* mdiArea() const { return mdiArea_; }
  QToolBar* toolBar() const { return tbToolBar_; }
  QDockWidget* commandDock() const { return commandDock_; }
  CommandPanel* commandPanel() const { return picCommand_; }

  // The menu entry or toolbar button of a command, by object name
  // ("mnuFileNew", "cmdNew" ...); nullptr when there is none.
  QAction* command(const QString& name) const;

  // Shows the Window menu's and the command panel's entries of the registered screens.
  void offerRegisteredScreens();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // An entry that runs its command through runCommand.
  QAction* addCommand(QMenu* menu, const QString& name, const QString& text, std::function<void()> run,
                      const QKeySequence& shortcut = {});
  QAction* addToolButton(const QString& name, const QString& text, const QString& tip, const QIcon& icon,
                         std::function<void()> run);
  // An entry alone, for a command that must not save the screen first.
  QAction* addMenuEntry(QMenu* menu, const QString& name, const QString& text, const QKeySequence& shortcut = {});
  QAction* addToolEntry(const QString& name, const QString& text, const QString& tip, const QIcon& icon);
  QAction* addViewToggle(QMenu* menu, const QString& name, const QString& text, QWidget* target, bool shown);
  void buildMenus();
  void buildToolBar();
  // Runs a command after the focused field was left and the active screen saved.
  void runCommand(const std::function<void()>& command);
  // The options dialog on the tab in gOptionsTab, or on the user's defaults.
  void showOptions(bool forNewClients);

  QMdiArea* mdiArea_;
  ScreenManager* screens_;
  QToolBar* tbToolBar_;
  QDockWidget* commandDock_;
  CommandPanel* picCommand_;
  QMenu* windowMenu_ = nullptr;
  std::map<int, QAction*> windowEntries_;
  std::unique_ptr<SettingsStore> settings_;
  ProgramOptionsHost optionsHost_;
  bool shutDown_ = false;
};
