#include "shell/program_help.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>

#include "help_placement.h"
#include "help_viewer.h"
#include "program/globals.h"

namespace {

QPointer<QWidget> owner;
QPointer<HelpViewer> viewer;

// The frame that the window manager draws around `window` (none without one).
QMargins FrameOf(const QWidget& window) {
  const QRect inner = window.geometry();
  const QRect outer = window.frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// A new help window opens in the main window's work area, clear of its menu,
// toolbar and command panel.
void PlaceInWorkArea(HelpViewer& help) {
  auto* mainWindow = qobject_cast<QMainWindow*>(owner.data());
  QWidget* area = mainWindow != nullptr ? mainWindow->centralWidget() : nullptr;
  if (area == nullptr || !area->isVisible()) return;
  // Help's frame is taken to be as wide as the main window's, which the same window manager draws.
  const QMargins frame = FrameOf(*mainWindow);
  const QRect workArea(area->mapToGlobal(QPoint(0, 0)), area->size());
  help.setGeometry(PlaceHelpInWorkArea(workArea, help.size().grownBy(frame)).marginsRemoved(frame));
}

HelpViewer& Viewer() {
  if (viewer.isNull()) {
    // A window of its own, not the main window's: a dialog blocks its parent
    // window, and help must stay usable beside the dialog it was opened from.
    viewer = new HelpViewer(gHelpFolder);
    viewer->setObjectName(QStringLiteral("HelpViewer"));
    if (owner.isNull()) viewer->setAttribute(Qt::WA_DeleteOnClose);
    PlaceInWorkArea(*viewer);
  }
  return *viewer;
}

// Help opened from a dialog opens at the size and place it has from the main
// window; the dialog moves clear of it where the screen leaves room for that.
HelpViewer& ViewerClearOfDialog() {
  HelpViewer& help = Viewer();
  QWidget* dialog = QApplication::activeModalWidget();
  if (dialog == nullptr || dialog == &help || !dialog->isVisible()) return help;
  const QScreen* screen = dialog->screen();
  if (screen == nullptr) return help;
  const QRect dialogFrame = dialog->frameGeometry();
  // Help's frame is taken to be as wide as the dialog's, which the same window manager draws.
  const QRect helpFrame = help.geometry().marginsAdded(FrameOf(*dialog));
  const QRect placed = PlaceDialogClearOfHelp(dialogFrame, helpFrame, screen->availableGeometry());
  if (placed != dialogFrame) dialog->move(placed.topLeft());
  return help;
}

}  // namespace

void SetHelpOwner(QWidget* newOwner) {
  owner = newOwner;
  // The help window goes with the window it belongs to.
  if (newOwner != nullptr) QObject::connect(newOwner, &QObject::destroyed, [] { delete viewer.data(); });
}

void ShowHelpContents() { ViewerClearOfDialog().showContents(); }

void ShowHelpIndex() { ViewerClearOfDialog().showIndex(); }

void ShowKeywordHelp(const QString& keyword) { ViewerClearOfDialog().showKeyword(keyword); }
