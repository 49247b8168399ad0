#pragma once

#include <QString>

class QWidget;

// Shows a field's prompt in the status bar of the main window that holds
// `field`; the empty text clears it. Nothing when the field is not in a main
// window (a screen tested on its own).
void ShowStatusPrompt(QWidget* field, const QString& prompt);
