#pragma once

#include <QString>
#include <QStringList>

struct OptionSet;

// Pushing one stored case into the scoring library, as the export does for
// each case in turn.

// Resets the library's three records and hands it the case's options.
void ResetDllForCase(const OptionSet& caseOptions);

// The dates of the library: 0 the birth date, 1 the ZANT-III and 2 the MOX-III date of testing.
enum class LibraryDate { Birth = 0, ZantTest = 1, MoxTest = 2 };

// Sets the date's month, day and year from a stored date text, cut by the
// case's date format; answers the year, month and day texts run together
// ("19390914" for 09/14/1939 in format 0).
QString SetDllDate(const QString& dateText, LibraryDate which, int dateFormat);

// A stored ScoresString pushed into the library: the value of every slot
// ("" for none), or what kept it from being pushed.
struct PushedScores {
  QStringList values;
  QString problem;  // empty when every value was read and taken
};

// Reads the values of a stored ScoresString that are followed by a comma (a
// value without one is not read) and hands the library ZANT-III slots 0 to 19
// (slot 20 is computed) or MOX-III detail scores 0 to 52. A value that is not
// "-1" or a whole number, or that the library refuses, stops the push with
// its reason.
PushedScores LoadZantScoresString(const QString& stored);
PushedScores LoadMoxScoresString(const QString& stored);
