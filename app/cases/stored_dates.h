#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class Database;

// A stored date text of a case that could not be read in its date format.
struct UnreadableDate {
  QString what;  // "birth date", "ZANT-III test date", "MOX-III test date"
  QString text;
};

// Moves every stored date text of the case (the birth date and the date of
// testing of each battery) from one date format's field order to another's,
// so that each keeps its day, month and year. A text that cannot be read in
// `fromFormat` is left as it stands and answered; a Null or empty field stays
// so. Rows the case lacks are skipped. DbError when a row cannot be written;
// run it in the transaction that stores the new format.
std::vector<UnreadableDate> RewriteStoredDates(Database& db, std::int16_t caseId, int fromFormat, int toFormat);

// Tells which stored dates were left as they stand, naming each with its text.
QString UnreadableDatesMessage(const std::vector<UnreadableDate>& dates, int fromFormat);
