/*
 * Maps each demographics date kind to the scoring library's three part setters, its validity check
 * and its error text. PushDateText, LibraryDateValid and InvalidDateMessage all look up the calls
 * through CallsOf each time, so one routine serves all three dates.
 */
#include "screens/demographics/date_entry.h"

#include "common/date_part.h"
#include "library/scoring_library.h"

namespace {

using PartSetter = void (*)(const char*);

struct DateCalls {
  PartSetter month;
  PartSetter day;
  PartSetter year;
  int32_t (*valid)();
  const char* invalidMessage;
};

DateCalls CallsOf(DateKind kind) {
  switch (kind) {
    case kZantTestDate:
      return {K32(SetZantDateOfTestMonth), K32(SetZantDateOfTestDay), K32(SetZantDateOfTestYear),
              K32(IsZantDateOfTestValid), "ZANT-III test date is not valid."};
    case kMoxTestDate:
      return {K32(SetMoxDateOfTestMonth), K32(SetMoxDateOfTestDay), K32(SetMoxDateOfTestYear),
              K32(IsMoxDateOfTestValid), "MOX-III test date is not valid."};
    case kBirthDate:
    // Any value outside DateKind is treated as the birth date.
    default:
      return {K32(SetCaseDateOfBirthMonth), K32(SetCaseDateOfBirthDay), K32(SetCaseDateOfBirthYear),
              K32(IsCaseDateOfBirthValid), "Birth date is not valid."};
  }
}

}  // namespace

bool PushDateText(DateKind kind, const QString& text) {
  const DateCalls calls = CallsOf(kind);
  // All three parts are set before valid() is asked, so it judges the newly pushed date as a
  // whole.
  calls.month(ScoringTextArg(GetDatePart(text, kDateMonth)).constData());
  calls.day(ScoringTextArg(GetDatePart(text, kDateDay)).constData());
  calls.year(ScoringTextArg(GetDatePart(text, kDateYear)).constData());
  return calls.valid() != 0;
}

bool LibraryDateValid(DateKind kind) { return CallsOf(kind).valid() != 0; }

QString InvalidDateMessage(DateKind kind) { return QString::fromLatin1(CallsOf(kind).invalidMessage); }
