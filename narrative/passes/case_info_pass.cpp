/*
 * Defines the case information token pass and the row makers it shares with other passes. Each row
 * ties a token to a function that reads case data when evaluated: from the scores library, the
 * phrases source, the clock, or the unscored-battery flags. Pronoun rows pick one of two fixed
 * word sets from the case's numeric sex value. Heading and battery rows set lineGoesWhenEmpty, and
 * a battery date row gives an empty value when its battery is marked unscored. CaseInfoPass builds
 * the pass once, with the name rows, then the pronoun rows, then sex, age, ID, dates and examiner
 * rows.
 */
#include "case_info_pass.h"

#include <string_view>

#include "case_date_text.h"
#include "unscored_batteries.h"

namespace {

const PronounSet kMale{"he", "him", "his", "himself", "He", "His", "Mr.", "male"};
// The female set has "her" in both the second and third places, where the male set has "him" and
// "his".
const PronounSet kFemale{"she", "her", "her", "herself", "She", "Her", "Ms.", "female"};

const PronounSet& Pronouns(const PassInputs& in) {
  // The library's number is cast to int and only 1 selects the male set, so, e.g., 0 or 2 both
  // give the female words.
  return PronounsFor(static_cast<int>(in.sources.scores.number("GetCaseSexValue")));
}

TokenRow ClientAge(const char16_t* token) {
  return {.token = QString::fromUtf16(token),
          .value = [](const PassInputs& in) { return TokenValue(in.sources.phrases.clientAge()); }};
}

}  // namespace

const PronounSet& PronounsFor(int sexValue) { return sexValue == 1 ? kMale : kFemale; }

TokenRow LibraryTextRow(const char16_t* token, std::string_view getter) {
  return {.token = QString::fromUtf16(token),
          .value = [getter](const PassInputs& in) { return TokenValue(in.sources.scores.text(getter)); }};
}

// Only "@himself" passes reachedThroughShorterToken as true, since "@him" stands before it and
// takes its start.
TokenRow PronounRow(const char16_t* token, QString PronounSet::*word, bool reachedThroughShorterToken) {
  return {.token = QString::fromUtf16(token),
          .value = [word](const PassInputs& in) { return TokenValue(Pronouns(in).*word); },
          .reachedThroughShorterToken = reachedThroughShorterToken};
}

TokenRow LibraryDateRow(const char16_t* token, std::string_view getter) {
  return {.token = QString::fromUtf16(token), .value = [getter](const PassInputs& in) {
            return TokenValue(CaseDateText(in.sources.scores.text(getter), in.sources.options.dateFormat));
          }};
}

// Wraps a plain date row. Its original value function is copied into the new closure as date and
// called only when the battery's flag is false; when the flag is set, the token gets an empty
// QString. lineGoesWhenEmpty is set on the result.
TokenRow BatteryDateRow(const char16_t* token, std::string_view getter, bool UnscoredBatteries::*battery) {
  TokenRow row = LibraryDateRow(token, getter);
  row.value = [battery, date = row.value](const PassInputs& in) {
    return in.sources.unscored.*battery ? TokenValue(QString()) : date(in);
  };
  row.lineGoesWhenEmpty = true;
  return row;
}

TokenRow HeadingLineRow(const char16_t* token, std::string_view getter) {
  TokenRow row = LibraryTextRow(token, getter);
  row.lineGoesWhenEmpty = true;
  return row;
}

// ReportAgeGetter may return nullptr, in which case "@AGE" is given an empty QString rather than a
// library lookup.
TokenRow BatteryAgeRow() {
  return {.token = QStringLiteral("@AGE"),
          .value = [](const PassInputs& in) {
            const char* getter = ReportAgeGetter(in.sources);
            return TokenValue(getter != nullptr ? in.sources.scores.text(getter) : QString());
          },
          .lineGoesWhenEmpty = true};
}

std::vector<TokenRow> PronounRows() {
  return {
      PronounRow(u"@his", &PronounSet::his),
      PronounRow(u"@His", &PronounSet::His),
      PronounRow(u"@he", &PronounSet::he),
      PronounRow(u"@He", &PronounSet::He),
      PronounRow(u"@him", &PronounSet::him),
      PronounRow(u"@himself", &PronounSet::himself, true),
      PronounRow(u"@Mr.", &PronounSet::title),
  };
}

// Today's date comes from the clock source and is formatted with the same dateFormat option as the
// library dates.
TokenRow ReportDateRow() {
  return {.token = QStringLiteral("@REPORTDATE"),
          .value = [](const PassInputs& in) {
            return TokenValue(CaseDateText(in.sources.clock.today(), in.sources.options.dateFormat));
          }};
}

const TokenPass& CaseInfoPass() {
  // "@him" comes before "@himself" and takes its start, so "@himself" reads
  // "him" or "her" followed by "self"; "@EXAMINER_TITLE" comes before "@EXAMINER".
  static const TokenPass pass = [] {
    TokenPass made{.name = QStringLiteral("case information"),
                   .homeTable = std::nullopt,
                   .rows = {
                       LibraryTextRow(u"@LNAME", "GetCaseLastName"),
                       LibraryTextRow(u"@MI", "GetCaseMiddleInitial"),
                       LibraryTextRow(u"@FNAME", "GetCaseFirstName"),
                   }};
    // The pronoun rows are moved in after the name rows, so "@him" still stands before "@himself".
    for (TokenRow& row : PronounRows()) made.rows.push_back(std::move(row));
    // "@AGE" and "@age" both give the phrases source's client age. "@sex" reads the same male
    // field as "@male", while "@SEX" takes the library's own text. ReportDateRow comes last.
    made.rows.insert(made.rows.end(), {
                                          PronounRow(u"@male", &PronounSet::male),
                                          LibraryTextRow(u"@SEX", "GetCaseSex"),
                                          ClientAge(u"@AGE"),
                                          PronounRow(u"@sex", &PronounSet::male),
                                          ClientAge(u"@age"),
                                          HeadingLineRow(u"@ID", "GetCaseID"),
                                          LibraryDateRow(u"@BIRTHDATE", "GetCaseDateOfBirth"),
                                          HeadingLineRow(u"@EXAMINER_TITLE", "GetCaseExaminerTitle"),
                                          HeadingLineRow(u"@EXAMINER", "GetCaseExaminer"),
                                          BatteryDateRow(u"@ZANTDATE", "GetZantDateOfTest", &UnscoredBatteries::zant),
                                          BatteryDateRow(u"@MOXDATE", "GetMoxDateOfTest", &UnscoredBatteries::mox),
                                          ReportDateRow(),
                                      });
    return made;
  }();
  return pass;
}
