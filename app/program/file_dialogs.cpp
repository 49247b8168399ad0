/*
 * Holds the one installed file chooser and hands it out. Asking before any install ends the
 * program through qFatal.
 */
#include "program/file_dialogs.h"

#include <QtGlobal>

namespace {
FileChooser* installedChooser = nullptr;
}

FileChooser& FileDialogs() {
  if (installedChooser == nullptr) qFatal("No file chooser is installed.");
  return *installedChooser;
}

// Keeps the pointer only; the caller owns the chooser and must keep it alive while it is in use.
void InstallFileDialogs(FileChooser* chooser) { installedChooser = chooser; }
