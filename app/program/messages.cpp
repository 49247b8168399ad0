/*
 * Holds the installed prompter and reports caught exceptions through it as warnings. It also takes
 * back busy pointers before a box shows.
 */
#include "program/messages.h"

#include <QApplication>
#include <QtGlobal>

namespace {
Prompter* installedPrompter = nullptr;
}

Prompter& Messages() {
  if (installedPrompter == nullptr) qFatal("No prompter is installed.");
  return *installedPrompter;
}

void InstallMessages(Prompter* prompter) { installedPrompter = prompter; }

// The location is appended right after the error text, so it should start with a space.
void TellError(const std::exception& error, const char* where) {
  Messages().tell(QString::fromStdString(error.what()) + QLatin1String(where), MessageIcon::Warning);
}

// Override cursors stack, so it restores until none is left.
void RestoreNormalPointer() {
  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
}
