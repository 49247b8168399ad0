#pragma once

#include <QString>

#include <string_view>
#include <vector>

#include "token_pass.h"

// The words that stand for the client, by sex.
struct PronounSet {
  QString he, him, his, himself, He, His, title, male;
};

// The male set for the library's sex value 1, the female set for any other.
const PronounSet& PronounsFor(int sexValue);

// A row whose value is a text getter of the scoring library ("GetCaseLastName").
TokenRow LibraryTextRow(const char16_t* token, std::string_view getter);
// A row whose value is a word of the pronoun set of the case's sex.
TokenRow PronounRow(const char16_t* token, QString PronounSet::*word, bool reachedThroughShorterToken = false);
// The pronoun rows in the order in which they are replaced: "@his", "@His",
// "@he", "@He", "@him", "@himself" (reached through "@him"), "@Mr.".
std::vector<TokenRow> PronounRows();
// "@REPORTDATE": today's date in the case's date format.
TokenRow ReportDateRow();
// A date of the library ("6/14/1979", month first) in the case's date format:
// "@BIRTHDATE", "@ZANTDATE", "@MOXDATE".
TokenRow LibraryDateRow(const char16_t* token, std::string_view getter);
// A date of a battery's test, as LibraryDateRow, in a heading line that goes
// when the battery has no score recorded (or no date).
TokenRow BatteryDateRow(const char16_t* token, std::string_view getter, bool UnscoredBatteries::*battery);
// A text of the library that stands as a heading line's value ("Examiner:
// @EXAMINER"): the line goes when the text is empty.
TokenRow HeadingLineRow(const char16_t* token, std::string_view getter);
// "@AGE" of a report that heads with one battery's age: the library's age text
// of ReportAgeGetter; its heading line goes when there is none.
TokenRow BatteryAgeRow();

// The case-information pass: names, pronouns, sex, age, identifier, dates and
// examiner, 22 rows.
const TokenPass& CaseInfoPass();

