#include "shell/program_help.h"

#include <QPointer>

#include "help_viewer.h"
#include "program/globals.h"

namespace {

QPointer<QWidget> owner;
QPointer<HelpViewer> viewer;

HelpViewer& Viewer() {
  if (viewer.isNull()) {
    viewer = new HelpViewer(gHelpFolder, owner);
    viewer->setWindowFlag(Qt::Window);
    viewer->setObjectName(QStringLiteral("HelpViewer"));
    if (owner.isNull()) viewer->setAttribute(Qt::WA_DeleteOnClose);
  }
  return *viewer;
}

}  // namespace

void SetHelpOwner(QWidget* newOwner) { owner = newOwner; }

void ShowHelpContents() { Viewer().showContents(); }

void ShowHelpIndex() { Viewer().showIndex(); }

void ShowKeywordHelp(const QString& keyword) { Viewer().showKeyword(keyword); }
