/*
 * Gives the base behaviour of a data screen. Its caption joins the screen's title to the client's
 * full name read from the scoring library. Unsaved-work checks and the close query go through the
 * screen's UnsavedChangeNotice, when it has one. LeavesField decides which focus-out events count
 * as the user leaving a field.
 */
#include "navigation/data_screen.h"

#include <QFocusEvent>

#include "cases/unsaved_change_notice.h"
#include "library/scoring_library.h"
#include "navigation/screen_manager.h"

DataScreen::DataScreen(int number, QString tag, QString captionTitle, QWidget* parent)
    : QWidget(parent), number_(number), tag_(std::move(tag)), captionTitle_(std::move(captionTitle)) {
  setObjectName(tag_);
}

// With a caption title of "ZANT-III" and a library full name of "Jörg Ek", this gives "ZANT-III
// for Jörg Ek".
QString DataScreen::caption() const { return captionTitle_ + QStringLiteral(" for ") + K32_TEXT(GetCaseFullName); }

void DataScreen::refreshCaption() { setWindowTitle(caption()); }

bool DataScreen::holdsUnsavedWork() const {
  const UnsavedChangeNotice* notice = unsavedChange();
  return notice != nullptr && notice->unsaved();
}

bool DataScreen::queryUnload() {
  // The screen's own notice, which it holds as a member of its own.
  auto* notice = const_cast<UnsavedChangeNotice*>(unsavedChange());
  // A screen without a notice lets the close go ahead; otherwise the notice decides, and it may
  // call store() to try the save once more.
  return notice == nullptr || notice->storeBeforeClosing(captionTitle(), [this] { return store(); });
}

bool DataScreen::LeavesField(const QEvent* event) {
  // Focus lost while the manager shows or removes screens is not leaving a field.
  if (event->type() != QEvent::FocusOut || ScreensChanging()) return false;
  // Activation, popup and menu-bar reasons keep the field as it is. Tab, a click, or the
  // OtherFocusReason that clearFocus() sends when a command commits the field all count as
  // leaving.
  switch (static_cast<const QFocusEvent*>(event)->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
      return false;
    default:
      return true;
  }
}
