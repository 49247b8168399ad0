#include "shell/program_help.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>

#include "help_placement.h"
#include "help_viewer.h"
#include "program/globals.h"

namespace {

QPointer<QWidget> owner;
QPointer<HelpViewer> viewer;

HelpViewer& Viewer() {
  if (viewer.isNull()) {
    // A window of its own, not the main window's: a dialog blocks its parent
    // window, and help must stay usable beside the dialog it was opened from.
    viewer = new HelpViewer(gHelpFolder);
    viewer->setObjectName(QStringLiteral("HelpViewer"));
    if (owner.isNull()) viewer->setAttribute(Qt::WA_DeleteOnClose);
  }
  return *viewer;
}

// Help opened from a dialog goes beside it, so that it hides none of it.
HelpViewer& ViewerBesideDialog() {
  HelpViewer& help = Viewer();
  QWidget* dialog = QApplication::activeModalWidget();
  if (dialog == nullptr || dialog == &help || !dialog->isVisible()) return help;
  const QScreen* screen = dialog->screen();
  if (screen == nullptr) return help;
  const QRect dialogFrame = dialog->frameGeometry();
  if (help.isVisible() && !help.frameGeometry().intersects(dialogFrame)) return help;
  // Help's frame is taken to be as wide as the dialog's, which the same window manager draws.
  const QMargins frame(dialog->geometry().left() - dialogFrame.left(), dialog->geometry().top() - dialogFrame.top(),
                       dialogFrame.right() - dialog->geometry().right(),
                       dialogFrame.bottom() - dialog->geometry().bottom());
  const QSize wanted = help.size().grownBy(frame);
  const HelpPlacement placed = PlaceHelpBeside(dialogFrame, wanted, screen->availableGeometry());
  if (placed.dialog != dialogFrame) dialog->move(placed.dialog.topLeft());
  help.setGeometry(placed.help.marginsRemoved(frame));
  return help;
}

}  // namespace

void SetHelpOwner(QWidget* newOwner) {
  owner = newOwner;
  // The help window goes with the window it belongs to.
  if (newOwner != nullptr) QObject::connect(newOwner, &QObject::destroyed, [] { delete viewer.data(); });
}

void ShowHelpContents() { ViewerBesideDialog().showContents(); }

void ShowHelpIndex() { ViewerBesideDialog().showIndex(); }

void ShowKeywordHelp(const QString& keyword) { ViewerBesideDialog().showKeyword(keyword); }
