/*
 * Makes the entry fields move with Enter and the arrow keys. One event filter, shared by every
 * field it is installed on, passes key presses to HandleNavigationKey unless Ctrl or Alt is held.
 * The keys it takes are turned into a Tab or Backtab sent to the focused widget, so focus moves by
 * the fields' ordinary tab chain.
 */
#include "navigation/navigation_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Sends Tab (or Shift+Tab) to the focused field, as if the user had typed it.
void SendTab(bool forward) {
  QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr) return;
  QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                forward ? Qt::NoModifier : Qt::ShiftModifier);
  // The sent Tab or Backtab passes the same filter again, but those keys fall to the default case
  // and return false, so the field handles them itself.
  QApplication::sendEvent(focused, &tab);
}

class NavigationKeyFilter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    // Key combinations with Ctrl or Alt stay with the field and the menus.
    if (press->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    return HandleNavigationKey(press->key());
  }
};

}  // namespace

bool HandleNavigationKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
      SendTab(true);
      return true;
    case Qt::Key_Up:
      SendTab(false);
      return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      // Taken but ignored, so the field never sees paging keys.
      return true;
    default:
      return false;
  }
}

void InstallNavigationKeys(QWidget* field) {
  // Created on the first call and parented to the application, which deletes it.
  static auto* const filter = new NavigationKeyFilter(qApp);
  field->installEventFilter(filter);
}
