#pragma once

#include <QColor>
#include <QString>

#include "age_caption.h"  // kAgeOutOfRange, what an age label shows when its battery has no age

class QLabel;

// The age labels' background while they show an age.
inline const QColor kZantAgeBackground(0, 0, 128);  // navy
inline const QColor kMoxAgeBackground(0, 128, 128);  // teal

// Shows the library's age text white on `background`, or, when the text is
// empty, "Age is out of range." black on yellow. The report reads the caption:
// any other caption means the battery has an age.
void ShowAgeText(QLabel* label, const QString& ageText, const QColor& background);
