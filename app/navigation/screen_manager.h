#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class DataScreen;
class QMdiArea;
class QMdiSubWindow;

// Owns the screens of the main window's MDI area and runs their handlers
// (see DataScreen) from its own transitions: showing, closing and unloading
// screens, and the user's switching between child windows. The area's own
// activation signal is only listened to for that switching; its reports of no
// active window (around every modal dialog) are ignored.
//
// Screens join through a registry: registerScreen(number, factory). Only
// registered screens can be shown by number; the Window menu and the command
// panel offer only those.
class ScreenManager : public QObject {
  Q_OBJECT

 public:
  using Factory = std::function<DataScreen*()>;

  explicit ScreenManager(QMdiArea* area, QObject* parent = nullptr);
  ~ScreenManager() override;

  QMdiArea* area() const { return area_; }

  void registerScreen(int number, Factory factory);
  bool isRegistered(int number) const;

  // Loads the screen when it is not loaded, shows it and brings it to the
  // front as the active screen. False when it is not registered or its load
  // handler refused.
  bool show(int number);
  // Takes a screen made elsewhere (a report window) and shows it like show().
  bool showScreen(DataScreen* screen);
  // Takes a screen made elsewhere and loads it without showing it; nullptr
  // when its load handler refused.
  DataScreen* loadScreen(DataScreen* screen);
  // Loads a screen without showing it (a form referred to before it is
  // loaded). nullptr when it is not registered or its load handler refused.
  DataScreen* load(int number);

  // The loaded screen of that number, of that tag, or the active one; nullptr when none.
  DataScreen* screen(int number) const;
  DataScreen* findByTag(const QString& tag) const;
  DataScreen* active() const { return active_; }
  // Loaded screens, in the order they were loaded.
  QList<DataScreen*> loaded() const;

  // Unloads one screen; its unload handler saves it. When it was the active
  // screen, the front-most remaining one becomes active.
  void unload(DataScreen* screen);
  // Unloads every screen, the demographics screen (0) last. No screen
  // becomes active meanwhile.
  void unloadAll();
  // File > Close and a child window's close box: unloads the screen, but
  // never the only window besides the main window ("Main window cannot be
  // closed."), nor one whose queryUnload() the user cancelled.
  void close(DataScreen* screen);
  // Whether a loaded screen holds work that unloading it would lose.
  bool holdsUnsavedWork() const;
  // Before every screen is closed (a change of client, Exit): asks each
  // screen's queryUnload(); false as soon as the user cancels one.
  bool queryUnloadAll();

  // Leaves the focused field of the active screen, so that its value is taken
  // as if the user had moved on.
  void commitFocusedField();
  // The same, giving the field left (none when the focus was elsewhere), so
  // that the user can be put back into it (returnToField).
  QPointer<QWidget> leaveFocusedField();
  // After a command or a question (a cancelled Exit, say) that left the
  // screen of `field` in front: the focus goes back into the field, unless
  // something on that screen took it. Otherwise the main window, active
  // again with the focus nowhere, would hand it to the first field of any
  // screen, and bring that screen forward.
  void returnToField(const QPointer<QWidget>& field);
  // Asks the active screen to store what it shows.
  void saveActiveScreen();
  // Both, as every command does before it runs.
  void commitActiveScreen();
  // Leaves the focused field and stores every loaded screen; false when a
  // screen could not be stored (the user has been told).
  bool storeLoadedScreens();

  // True while the manager shows, activates or removes screens: the focus
  // then wanders through the child windows without the user leaving a field.
  bool changingScreens() const { return transitions_ > 0; }

  // Runs before a data screen becomes active (asks to close an open report window).
  void setOpenReportWarning(std::function<void()> warning) { openReportWarning_ = std::move(warning); }

 signals:
  // A screen was loaded or unloaded.
  void screensChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    DataScreen* screen;
    QMdiSubWindow* window;
  };

  const Entry* entryOf(const DataScreen* screen) const;
  const Entry* entryOf(const QMdiSubWindow* window) const;
  DataScreen* adopt(DataScreen* screen);
  void makeActive(DataScreen* screen);
  void runActivation(DataScreen* screen);
  void removeEntry(DataScreen* screen);
  void areaActivated(QMdiSubWindow* window);
  DataScreen* frontMostVisible() const;

  QMdiArea* area_;
  std::map<int, Factory> registry_;
  std::vector<Entry> entries_;
  DataScreen* active_ = nullptr;
  int transitions_ = 0;  // > 0 while the manager itself changes the active window
  std::function<void()> openReportWarning_;
};

// The screen manager of the main window.
ScreenManager& Screens();
void InstallScreens(ScreenManager* screens);
// Whether an installed screen manager is changing screens (see changingScreens()).
bool ScreensChanging();
