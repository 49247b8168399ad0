#pragma once

#include <QString>

class QWidget;

// The program's help window over the help topics in the program folder: a
// window of its own, at one size and place wherever it is opened from. Opened
// from a dialog, it comes in front and takes the keys (Escape closes it
// first), and both stay usable, provided that the dialog is window-modal
// (Qt::WindowModal): it then blocks only the main window.

void ShowHelpContents();
// The keyword index, to look a topic up by its first letters.
void ShowHelpIndex();
// The topic of a keyword ("topic not found" when none has it), shown at once.
void ShowKeywordHelp(const QString& keyword);

// The window the help belongs to (the main window); the help window goes with it.
void SetHelpOwner(QWidget* owner);
