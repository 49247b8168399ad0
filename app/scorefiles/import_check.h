#pragma once

#include <QString>
#include <QStringList>

struct ImportBattery;

// The longest line a score import file may hold, in characters.
inline constexpr int kLongestImportLine = 10000;

// Splits one line of a score import file into its fields (see Parse) and
// checks it as the program checks what a user types: the names and the ID
// hold only characters the scoring library can hold (Latin-1), each raw score
// is a whole number and, on a ZANT-III line, one the library takes, and the
// birth date and the date of test are empty or YYYYMMDD dates the library
// finds valid. The scoring library is left holding the line's values. The
// reason the line cannot be imported ("field 5, the birth date, is not a
// valid date: ..."), or the empty text.
QString ReadImportLine(const QString& line, const ImportBattery& battery, int dateFormat, QStringList* fields);
