/*
 * Starts the program. The message prompter and file dialogs are installed before Program::start so
 * that start-up can already ask and tell. Returns 1 when start fails, else the event loop's
 * result.
 */
#include <QApplication>

#include "program/file_dialogs.h"
#include "program/messages.h"
#include "program/product.h"
#include "program/program.h"
#include "qt_file_chooser.h"
#include "qt_prompter.h"
#include "shell/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(kProductName);
  QtPrompter prompter(nullptr, kProductName);
  InstallMessages(&prompter);
  QtFileChooser fileDialogs;
  InstallFileDialogs(&fileDialogs);

  Program program(QApplication::applicationDirPath());
  if (!program.start()) return 1;
  // Once the main window exists, dialogs take it as parent so they open over it.
  prompter.setParent(program.mainWindow());
  fileDialogs.setParent(program.mainWindow());
  return program.run();
}
