#pragma once

#include <QString>

// The three dates of the demographics screen.
enum DateKind { kBirthDate = 0, kZantTestDate = 1, kMoxTestDate = 2 };

// Pushes a date box's text into the scoring library, month, then day, then
// year, cut by the date format in force; answers whether the library finds the
// date valid. The library keeps the parts pushed, valid or not.
bool PushDateText(DateKind kind, const QString& text);

// The library's judgement of the date it holds.
bool LibraryDateValid(DateKind kind);

// "Birth date is not valid.", "ZANT-III test date is not valid." or "MOX-III test date is not valid."
QString InvalidDateMessage(DateKind kind);
