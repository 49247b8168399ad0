#include "navigation/data_screen.h"

#include <QFocusEvent>

#include "library/scoring_library.h"
#include "navigation/screen_manager.h"

DataScreen::DataScreen(int number, QString tag, QString captionTitle, QWidget* parent)
    : QWidget(parent), number_(number), tag_(std::move(tag)), captionTitle_(std::move(captionTitle)) {
  setObjectName(tag_);
}

QString DataScreen::caption() const { return captionTitle_ + QStringLiteral(" for ") + K32_TEXT(GetCaseFullName); }

void DataScreen::refreshCaption() { setWindowTitle(caption()); }

bool DataScreen::LeavesField(const QEvent* event) {
  if (event->type() != QEvent::FocusOut || ScreensChanging()) return false;
  switch (static_cast<const QFocusEvent*>(event)->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
      return false;
    default:
      return true;
  }
}
