#pragma once

#include <QObject>

class QWidget;

// The keys of the entry fields: Enter and Down move to the next field, Up to
// the previous one; Page Up and Page Down do nothing. `key` is a Qt::Key.
// True when the key was taken.
bool HandleNavigationKey(int key);

// Routes the key presses of a field through HandleNavigationKey.
void InstallNavigationKeys(QWidget* field);
