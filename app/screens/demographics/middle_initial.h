#pragma once

#include <QString>

// The middle initial as the box keeps it: upper-cased, unless its upper case
// is no single character that the scoring library can hold ("ß" would become
// "SS", "ÿ" a character outside Latin-1); then it stays as typed.
QString UpperMiddleInitial(const QString& typed);
