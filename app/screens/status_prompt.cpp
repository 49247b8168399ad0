/*
 * Routes a field's prompt to its main window's status bar; empty text clears it.
 */
#include "screens/status_prompt.h"

#include <QMainWindow>
#include <QStatusBar>

void ShowStatusPrompt(QWidget* field, const QString& prompt) {
  auto* mainWindow = qobject_cast<QMainWindow*>(field->window());
  if (mainWindow == nullptr) return;
  if (prompt.isEmpty()) {
    mainWindow->statusBar()->clearMessage();
  } else {
    mainWindow->statusBar()->showMessage(prompt);
  }
}
