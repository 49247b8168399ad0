#include "case_info_pass.h"

#include <QDate>

#include <string_view>

namespace {

const PronounSet kMale{"he", "him", "his", "himself", "He", "His", "Mr.", "male"};
const PronounSet kFemale{"she", "her", "her", "herself", "She", "Her", "Ms.", "female"};

const PronounSet& Pronouns(const PassInputs& in) {
  return PronounsFor(static_cast<int>(in.sources.scores.number("GetCaseSexValue")));
}

TokenRow Library(const char16_t* token, std::string_view getter) {
  return {.token = QString::fromUtf16(token),
          .value = [getter](const PassInputs& in) { return TokenValue(in.sources.scores.text(getter)); }};
}

TokenRow Pronoun(const char16_t* token, QString PronounSet::*word, bool reachedThroughShorterToken = false) {
  return {.token = QString::fromUtf16(token),
          .value = [word](const PassInputs& in) { return TokenValue(Pronouns(in).*word); },
          .reachedThroughShorterToken = reachedThroughShorterToken};
}

TokenRow ClientAge(const char16_t* token) {
  return {.token = QString::fromUtf16(token),
          .value = [](const PassInputs& in) { return TokenValue(in.sources.phrases.clientAge()); }};
}

}  // namespace

const PronounSet& PronounsFor(int sexValue) { return sexValue == 1 ? kMale : kFemale; }

QString ReportDateText(const QDate& day) { return day.toString(QStringLiteral("MM/dd/yyyy")); }

const TokenPass& CaseInfoPass() {
  // "@him" comes before "@himself" and takes its start, so "@himself" reads
  // "him" or "her" followed by "self"; "@EXAMINER_TITLE" comes before "@EXAMINER".
  static const TokenPass pass{
      .name = QStringLiteral("case information"),
      .rows = {
          Library(u"@LNAME", "GetCaseLastName"),
          Library(u"@MI", "GetCaseMiddleInitial"),
          Library(u"@FNAME", "GetCaseFirstName"),
          Pronoun(u"@his", &PronounSet::his),
          Pronoun(u"@His", &PronounSet::His),
          Pronoun(u"@he", &PronounSet::he),
          Pronoun(u"@He", &PronounSet::He),
          Pronoun(u"@him", &PronounSet::him),
          Pronoun(u"@himself", &PronounSet::himself, true),
          Pronoun(u"@Mr.", &PronounSet::title),
          Pronoun(u"@male", &PronounSet::male),
          Library(u"@SEX", "GetCaseSex"),
          ClientAge(u"@AGE"),
          Pronoun(u"@sex", &PronounSet::male),
          ClientAge(u"@age"),
          Library(u"@ID", "GetCaseID"),
          Library(u"@BIRTHDATE", "GetCaseDateOfBirth"),
          Library(u"@EXAMINER_TITLE", "GetCaseExaminerTitle"),
          Library(u"@EXAMINER", "GetCaseExaminer"),
          Library(u"@ZANTDATE", "GetZantDateOfTest"),
          Library(u"@MOXDATE", "GetMoxDateOfTest"),
          {.token = QStringLiteral("@REPORTDATE"),
           .value = [](const PassInputs& in) { return TokenValue(ReportDateText(in.sources.clock.today())); }},
      }};
  return pass;
}
