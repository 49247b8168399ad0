/*
 * Builds the shared frame of a background history screen and runs its read and save cycle. The
 * constructor puts the page, framed or plain, into a scroll area above a row holding Back and
 * Next. Activation reads the case's stored row through readStoredRow. Deactivation and unloading
 * both go through left, which clears disallowed answers and then saves when saveDue holds. The
 * changed flag, the read-failed flag and the unsaved-change notice are the state these steps
 * share: a pending unsaved change stops the next activation from rereading, and a failed read
 * disables the page and blocks every save.
 */
#include "screens/history/history_screen.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "navigation/navigation.h"
#include "program/globals.h"
#include "program/messages.h"
#include "screens/history/background_data.h"
#include "screens/history/dependent_controls.h"
#include "screens/history/history_controls.h"
#include "screens/history/history_look.h"

HistoryScreen::HistoryScreen(const HistoryScreenSpec& spec, QWidget* parent)
    : DataScreen(spec.number, QLatin1String(spec.tag), QLatin1String(spec.title), parent), spec_(spec) {
  PaintHistoryBack(this);
  // With a caption, NavyFrame returns the group box and fills page_ with the widget inside it,
  // where the controls go; without a caption the page is its own content.
  if (spec_.frameCaption != nullptr) {
    QGroupBox* frame = NavyFrame(QLatin1String(spec_.frameCaption), &page_);
    content_ = frame;
  } else {
    page_ = new QWidget;
    content_ = page_;
  }

  const QString own = QString::number(spec_.number);
  cmdBack = new QPushButton(QStringLiteral("<-- &Back"), this);
  cmdBack->setObjectName(QStringLiteral("cmdBack"));
  connect(cmdBack, &QPushButton::clicked, this, [own] { DisplayPreviousScreen(own); });
  cmdNext = new QPushButton(QStringLiteral("&Next -->"), this);
  cmdNext->setObjectName(QStringLiteral("cmdNext"));
  connect(cmdNext, &QPushButton::clicked, this, [own] { DisplayNextScreen(own); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdBack);
  buttons->addWidget(cmdNext);

  // A small window scrolls the page; Back and Next stay in view.
  scroll_ = new QScrollArea;
  // A resizable widget lets the page grow with the window, so scroll bars appear only when the
  // window is smaller than the page.
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidget(content_);
  auto* layout = new QVBoxLayout(this);
  // Stretch 1 gives the scroll area all the spare height and keeps the button row at its natural
  // size at the bottom.
  layout->addWidget(scroll_, 1);
  layout->addLayout(buttons);
}

void HistoryScreen::opensTabsAtTheirStart(QTabWidget* tabs) {
  connect(tabs, &QTabWidget::currentChanged, this, [this, tabs] {
    scroll_->horizontalScrollBar()->setValue(0);
    QScrollBar* vertical = scroll_->verticalScrollBar();
    // Scrolls up to the tab row only when the view is below it. For example, a value of 300 with
    // the tabs at y 120 becomes 120, while a value of 50 stays 50.
    vertical->setValue(std::min(vertical->value(), tabs->mapTo(scroll_->widget(), QPoint(0, 0)).y()));
  });
}

bool HistoryScreen::readStoredRow() {
  // The new case has no stored row, so it counts as a successful read and leaves readFailed_ as it
  // was.
  if (IsNewCase()) return true;
  const bool read = ReadBackgroundData(*this, QLatin1String(table().name));
  // Set after every read, so a later success enables the page again and allows saving.
  setReadFailed(!read);
  if (read) afterRead();
  return read;
}

HistoryRow HistoryScreen::shownRow() const { return RowFromControls(*this, table()); }

void HistoryScreen::setReadFailed(bool failed) {
  readFailed_ = failed;
  // No edit is typed only to be lost: the page waits for a read that succeeds.
  content_->setEnabled(!failed);
}

bool HistoryScreen::load() {
  FollowDependentAnswers(*this, table());
  return true;
}

void HistoryScreen::activated() {
  // An edit that could not be saved stays shown and due, for the next leave to save.
  if (unsavedChange_.unsaved()) return;
  // Reset before the read, so Personal starts clean while the other screens are due to save when
  // left, even without an edit.
  changed_ = spec_.changedOnEveryVisit;
  if (IsNewCase()) {
    Messages().tell(QStringLiteral("Attempting to load form %1 from db for caseid = new case.")
                        .arg(QLatin1String(table().form)));
    return;
  }
  readStoredRow();
}

bool HistoryScreen::saveDue() const { return changed_ && !IsNewCase() && !readFailed_; }

bool HistoryScreen::saveChanges() {
  if (!saveDue()) return false;
  return unsavedChange_.save([this] {
    SaveBackGroundData(*this, QLatin1String(table().name));
    return true;
  });
}

void HistoryScreen::left() {
  // Clearing comes before saving, so greyed answers are stored empty.
  ClearDisallowedAnswers(*this, table());
  if (saveChanges()) changed_ = false;
}

void HistoryScreen::deactivated() { left(); }

void HistoryScreen::unloaded() { left(); }

void HistoryScreen::save() { store(); }

bool HistoryScreen::store() {
  if (!saveDue()) return true;
  const bool saved = saveChanges();
  // A screen that counts every visit keeps its flag after a command's save, so an edit typed
  // afterwards is still saved when the screen is left.
  if (saved && !spec_.changedOnEveryVisit) changed_ = false;
  return saved;
}
