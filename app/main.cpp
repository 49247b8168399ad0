#include <QApplication>

#include "program/messages.h"
#include "program/product.h"
#include "program/program.h"
#include "qt_prompter.h"
#include "shell/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(kProductName);
  QtPrompter prompter(nullptr, kProductName);
  InstallMessages(&prompter);

  Program program(QApplication::applicationDirPath());
  if (!program.start()) return 1;
  prompter.setParent(program.mainWindow());
  return QApplication::exec();
}
