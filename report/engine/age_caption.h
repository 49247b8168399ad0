#pragma once

#include <QString>

// The age label's rule: a battery's age text as the scoring library gives it,
// or "Age is out of range." when the library has none. The Statistical report
// reads these captions: any other caption means that the battery has an age.

inline const QString kAgeOutOfRange = QStringLiteral("Age is out of range.");

QString AgeCaption(const QString& libraryAgeText);
bool HasAge(const QString& ageCaption);
