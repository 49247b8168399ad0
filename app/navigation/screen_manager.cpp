/*
 * Keeps the screens loaded in the main window's MDI area, each as an entry pairing the screen with
 * its sub-window. Screens are created from factories registered by number, or adopted as made. The
 * manager runs their handlers in order: load on adoption, deactivated and activated on switches,
 * unloaded before removal. The installed manager is reached through Screens(). A depth counter
 * marks the manager's own window changes, so the area's activation signal is acted on only when
 * the user switches windows; ScreensChanging() exposes the same state to the field-leaving rule.
 * Close events of the sub-windows are filtered so that closing goes through queryUnload and
 * unload.
 */
#include "navigation/screen_manager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtGlobal>

#include <algorithm>

#include "navigation/data_screen.h"
#include "program/messages.h"

namespace {

// The manager that Screens() returns; set by InstallScreens and cleared when that manager is
// destroyed.
ScreenManager* installed = nullptr;

// Counts the manager's own changes of the active window, so that the area's
// activation signal meanwhile is not taken for the user's switching.
class Transition {
 public:
  // Nesting is allowed: the count returns to zero only when the outermost Transition ends.
  explicit Transition(int& depth) : depth_(depth) { ++depth_; }
  ~Transition() { --depth_; }

 private:
  int& depth_;
};

}  // namespace

ScreenManager& Screens() {
  if (installed == nullptr) qFatal("No screen manager is installed.");
  return *installed;
}

void InstallScreens(ScreenManager* screens) { installed = screens; }

// False while no manager is installed, so focus-out events then count as leaving a field.
bool ScreensChanging() { return installed != nullptr && installed->changingScreens(); }

ScreenManager::ScreenManager(QMdiArea* area, QObject* parent) : QObject(parent), area_(area) {
  connect(area_, &QMdiArea::subWindowActivated, this, &ScreenManager::areaActivated);
}

ScreenManager::~ScreenManager() {
  if (installed == this) installed = nullptr;
}

// A second registration for a number replaces the factory; a screen already loaded under that
// number stays.
void ScreenManager::registerScreen(int number, Factory factory) { registry_[number] = std::move(factory); }

bool ScreenManager::isRegistered(int number) const { return registry_.count(number) != 0; }

// The returned pointer points into entries_, so callers use it before entries_ changes.
const ScreenManager::Entry* ScreenManager::entryOf(const DataScreen* screen) const {
  auto it = std::find_if(entries_.begin(), entries_.end(), [screen](const Entry& e) { return e.screen == screen; });
  return it == entries_.end() ? nullptr : &*it;
}

const ScreenManager::Entry* ScreenManager::entryOf(const QMdiSubWindow* window) const {
  auto it = std::find_if(entries_.begin(), entries_.end(), [window](const Entry& e) { return e.window == window; });
  return it == entries_.end() ? nullptr : &*it;
}

// Only loaded screens are found; a registered screen that was never loaded gives nullptr.
DataScreen* ScreenManager::screen(int number) const {
  for (const Entry& entry : entries_) {
    if (entry.screen->number() == number) return entry.screen;
  }
  return nullptr;
}

DataScreen* ScreenManager::findByTag(const QString& tag) const {
  for (const Entry& entry : entries_) {
    if (entry.screen->tag() == tag) return entry.screen;
  }
  return nullptr;
}

QList<DataScreen*> ScreenManager::loaded() const {
  QList<DataScreen*> screens;
  for (const Entry& entry : entries_) screens << entry.screen;
  return screens;
}

DataScreen* ScreenManager::adopt(DataScreen* screen) {
  // Adding the sub-window can make the area activate it; the Transition keeps that from being
  // taken as the user's switch.
  Transition transition(transitions_);
  QMdiSubWindow* window = area_->addSubWindow(screen);
  // A closed window stays alive: Close is intercepted by eventFilter, and removal goes only
  // through removeEntry.
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  window->installEventFilter(this);
  // The screen is known before its load handler runs, so that the handler
  // may refer to it (or load other screens) like any loaded screen.
  entries_.push_back({screen, window});
  // A refused load removes the entry again, and no screensChanged is sent.
  if (!screen->load()) {
    removeEntry(screen);
    return nullptr;
  }
  emit screensChanged();
  return screen;
}

DataScreen* ScreenManager::load(int number) {
  // An already loaded screen is reused; its factory is not called again.
  if (DataScreen* loadedScreen = screen(number)) return loadedScreen;
  auto it = registry_.find(number);
  if (it == registry_.end()) return nullptr;
  return adopt(it->second());
}

bool ScreenManager::show(int number) {
  // False when the number has no factory or the screen refused to load.
  DataScreen* target = load(number);
  if (target == nullptr) return false;
  makeActive(target);
  return true;
}

DataScreen* ScreenManager::loadScreen(DataScreen* screen) {
  // For screens made outside the registry: the first call adopts the screen, and later calls find
  // its entry.
  if (entryOf(screen) != nullptr) return screen;
  return adopt(screen);
}

bool ScreenManager::showScreen(DataScreen* screen) {
  if (entryOf(screen) == nullptr && adopt(screen) == nullptr) return false;
  makeActive(screen);
  return true;
}

void ScreenManager::makeActive(DataScreen* screen) {
  const Entry* entry = entryOf(screen);
  if (entry == nullptr) return;
  Transition transition(transitions_);
  QMdiSubWindow* window = entry->window;
  // Showing the active screen again only raises it; no handlers run.
  if (active_ == screen && window->isVisible()) {
    window->raise();
    return;
  }
  DataScreen* previous = active_;
  // The old screen deactivates, and so saves by default, before the new window is shown.
  if (previous != nullptr && previous != screen) previous->deactivated();
  if (screen->opensMaximized()) {
    window->showMaximized();
  } else {
    window->show();
  }
  area_->setActiveSubWindow(window);
  window->raise();
  // Set before runActivation, so the handlers already see the new screen as the active one.
  active_ = screen;
  runActivation(screen);
}

void ScreenManager::runActivation(DataScreen* screen) {
  // The order is warning, then activated(), then the caption, so the caption reflects what
  // activated() changed.
  if (screen->warnsOfOpenReport() && openReportWarning_) openReportWarning_();
  screen->activated();
  screen->refreshCaption();
}

void ScreenManager::areaActivated(QMdiSubWindow* window) {
  // The user switched child windows (a click, the windowing system's keys).
  if (transitions_ > 0 || window == nullptr) return;
  const Entry* entry = entryOf(window);
  if (entry == nullptr || entry->screen == active_) return;
  // The old screen's focused field is left first, so its value reaches the library before that
  // screen deactivates.
  commitFocusedField();
  Transition transition(transitions_);
  if (active_ != nullptr) active_->deactivated();
  active_ = entry->screen;
  runActivation(active_);
}

void ScreenManager::removeEntry(DataScreen* screen) {
  const Entry* entry = entryOf(screen);
  if (entry == nullptr) return;
  // The window is read before the erase, which invalidates the entry pointer.
  QMdiSubWindow* window = entry->window;
  entries_.erase(entries_.begin() + (entry - entries_.data()));
  if (active_ == screen) active_ = nullptr;
  // Hiding and removing the window can make the area activate another one; that is not the user's
  // switch.
  Transition transition(transitions_);
  window->removeEventFilter(this);
  window->hide();
  area_->removeSubWindow(window);
  // Deferred, because removal can happen while the window is still handling its own Close event in
  // eventFilter.
  window->deleteLater();
}

DataScreen* ScreenManager::frontMostVisible() const {
  const QList<QMdiSubWindow*> stacking = area_->subWindowList(QMdiArea::StackingOrder);
  // StackingOrder lists the top-most window last, so the scan runs from the end.
  for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
    const Entry* entry = entryOf(*it);
    if (entry != nullptr && (*it)->isVisible()) return entry->screen;
  }
  return nullptr;
}

void ScreenManager::unload(DataScreen* screen) {
  if (entryOf(screen) == nullptr) return;
  const bool wasActive = active_ == screen;
  // Runs while the screen is still loaded, so its save can still use the screen.
  screen->unloaded();
  removeEntry(screen);
  emit screensChanged();
  if (!wasActive) return;
  // The top visible screen becomes active without a deactivated() call, since the closed screen
  // has already been removed.
  if (DataScreen* next = frontMostVisible()) {
    Transition transition(transitions_);
    QMdiSubWindow* window = entryOf(next)->window;
    // The area restored it when the closed window was maximized over it.
    if (next->opensMaximized()) window->showMaximized();
    area_->setActiveSubWindow(window);
    active_ = next;
    runActivation(next);
  }
}

void ScreenManager::unloadAll() {
  std::vector<DataScreen*> order;
  for (const Entry& entry : entries_) {
    // Screens other than 0 come first and screen 0 last: with screens 0, 1 and 4 loaded, the order
    // is 1, 4, 0.
    if (entry.screen->number() != 0) order.push_back(entry.screen);
  }
  for (const Entry& entry : entries_) {
    if (entry.screen->number() == 0) order.push_back(entry.screen);
  }
  // A message box of an unload handler lets the area activate another window: that is not the user's doing.
  Transition transition(transitions_);
  for (DataScreen* screen : order) {
    if (entryOf(screen) == nullptr) continue;  // an unload handler may have closed another screen
    screen->unloaded();
    removeEntry(screen);
  }
  active_ = nullptr;
  emit screensChanged();
}

void ScreenManager::close(DataScreen* screen) {
  if (screen == nullptr || entryOf(screen) == nullptr) return;
  // The main window and one screen: that screen stays.
  if (entries_.size() <= 1) {
    // Refused even if the user would have agreed; queryUnload is not asked.
    Messages().tell(QStringLiteral("Main window cannot be closed."), MessageIcon::Information);
    return;
  }
  if (screen->queryUnload()) unload(screen);
}

bool ScreenManager::holdsUnsavedWork() const {
  return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.screen->holdsUnsavedWork(); });
}

bool ScreenManager::queryUnloadAll() {
  // Iterates over a copy from loaded(), because a query handler may close screens; those are
  // skipped. The first refusal stops the loop, after earlier screens may already have stored.
  for (DataScreen* screen : loaded()) {
    if (entryOf(screen) != nullptr && !screen->queryUnload()) return false;
  }
  return true;
}

void ScreenManager::commitFocusedField() { leaveFocusedField(); }

QPointer<QWidget> ScreenManager::leaveFocusedField() {
  if (active_ == nullptr) return nullptr;
  QWidget* focused = QApplication::focusWidget();
  // Only a field inside the active screen is left; focus elsewhere is untouched.
  if (focused == nullptr || !active_->isAncestorOf(focused)) return nullptr;
  // clearFocus sends FocusOut with OtherFocusReason, which LeavesField counts as leaving, so the
  // screen's leaving rule runs.
  focused->clearFocus();
  return focused;
}

void ScreenManager::returnToField(const QPointer<QWidget>& field) {
  if (field.isNull() || active_ == nullptr || !active_->isAncestorOf(field) || !field->isVisible()) return;
  QWidget* focused = QApplication::focusWidget();
  // Focus goes back only while the field is still in the active screen and visible, and nothing in
  // that screen has taken the focus meanwhile.
  if (focused == nullptr || !active_->isAncestorOf(focused)) field->setFocus(Qt::OtherFocusReason);
}

void ScreenManager::saveActiveScreen() {
  if (active_ != nullptr) active_->save();
}

void ScreenManager::commitActiveScreen() {
  commitFocusedField();
  saveActiveScreen();
}

bool ScreenManager::storeLoadedScreens() {
  commitFocusedField();
  bool stored = true;
  // store() is called first, so every screen stores even after one failed: a failure on the first
  // screen still stores the second, and the result is false.
  for (const Entry& entry : entries_) stored = entry.screen->store() && stored;
  return stored;
}

bool ScreenManager::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close) {
    auto* window = qobject_cast<QMdiSubWindow*>(watched);
    if (const Entry* entry = entryOf(window)) {
      // The Close is ignored so the window stays; close() decides, and removes it through unload
      // when allowed.
      event->ignore();
      // The field is left before the user is asked, and focus is returned to it if the screen
      // stays open.
      const QPointer<QWidget> field = leaveFocusedField();
      close(entry->screen);
      returnToField(field);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}
