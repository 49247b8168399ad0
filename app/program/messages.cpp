#include "program/messages.h"

#include <QApplication>
#include <QtGlobal>

namespace {
Prompter* installed = nullptr;
}

Prompter& Messages() {
  if (installed == nullptr) qFatal("No prompter is installed.");
  return *installed;
}

void InstallMessages(Prompter* prompter) { installed = prompter; }

void RestoreNormalPointer() {
  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
}
