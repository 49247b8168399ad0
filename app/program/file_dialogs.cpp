#include "program/file_dialogs.h"

#include <QtGlobal>

namespace {
FileChooser* installed = nullptr;
}

FileChooser& FileDialogs() {
  if (installed == nullptr) qFatal("No file chooser is installed.");
  return *installed;
}

void InstallFileDialogs(FileChooser* chooser) { installed = chooser; }
