/*
 * Loads one stored case into the scoring library. ResetDllForCase clears its three records and
 * sets the case's options. SetDllDate splits a date text by the date format and calls the setter
 * triple that SettersOf picks for the chosen date. Push reads a ScoresString, checks each slot and
 * hands the leading slots to a slot setter. It stops at the first value that fails the check or
 * that the library refuses.
 */
#include "scorefiles/library_case_push.h"

#include "common/date_part.h"
#include "library/scoring_library.h"
#include "options/option_set.h"
#include "options/scoring_option_push.h"
#include "scores/raw_score_rows.h"
#include "scores/scores_string.h"

namespace {

using PartSetter = void (*)(const char*);

struct DateSetters {
  PartSetter year;
  PartSetter month;
  PartSetter day;
};

// Any value other than the two test dates falls to the birth-date setters.
DateSetters SettersOf(LibraryDate which) {
  switch (which) {
    case LibraryDate::ZantTest:
      return {K32(SetZantDateOfTestYear), K32(SetZantDateOfTestMonth), K32(SetZantDateOfTestDay)};
    case LibraryDate::MoxTest:
      return {K32(SetMoxDateOfTestYear), K32(SetMoxDateOfTestMonth), K32(SetMoxDateOfTestDay)};
    case LibraryDate::Birth:
    default:
      return {K32(SetCaseDateOfBirthYear), K32(SetCaseDateOfBirthMonth), K32(SetCaseDateOfBirthDay)};
  }
}

bool IsWholeNumber(const QString& value) {
  // Only ASCII digits count and no sign is allowed. QChar::isDigit also accepts non-ASCII digits,
  // which the unicode() < 128 test shuts out.
  return !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
}

// `pushed` is the number of leading slots the library takes; the others are only read.
PushedScores Push(const QString& stored, int slotCount, int pushed, int32_t (*set)(int32_t, const char*)) {
  // Only values that a comma closes are read.
  const QString closed = stored.left(stored.lastIndexOf(QLatin1Char(',')) + 1);
  // With no comma at all, lastIndexOf gives -1, so closed is empty. Otherwise "3,5,7" becomes
  // "3,5,".
  PushedScores result{ParseScoresString(closed, slotCount), {}};
  for (int slot = 0; slot < slotCount; ++slot) {
    const QString& value = result.values[slot];
    // The push stops at the first bad slot. Slots before it have already been handed to the
    // library, and their values stay in the result.
    if (!value.isEmpty() && !IsWholeNumber(value)) {
      result.problem = QStringLiteral("the stored raw score \"%1\" of slot %2 is not a whole number").arg(value).arg(slot);
      return result;
    }
    // Slots from `pushed` on are checked but never set. The setter answering 0 means the library
    // refused the value.
    if (slot < pushed && set(slot, ScoringTextArg(value).constData()) == 0) {
      result.problem = QStringLiteral("the scoring library refuses the stored raw score %1 of slot %2").arg(value).arg(slot);
      return result;
    }
  }
  return result;
}

}  // namespace

void ResetDllForCase(const OptionSet& caseOptions) {
  K32(ResetDemografData)();
  K32(ResetZantData)();
  K32(ResetMoxData)();
  SetDefaultsInDllStruct(caseOptions);
}

QString SetDllDate(const QString& dateText, LibraryDate which, int dateFormat) {
  const QString year = GetDatePart(dateText, kDateYear, dateFormat);
  const QString month = GetDatePart(dateText, kDateMonth, dateFormat);
  const QString day = GetDatePart(dateText, kDateDay, dateFormat);
  const DateSetters set = SettersOf(which);
  // The parts are set in the order month, day, year. The answer runs them together as year, month,
  // day.
  set.month(ScoringTextArg(month).constData());
  set.day(ScoringTextArg(day).constData());
  set.year(ScoringTextArg(year).constData());
  return year + month + day;
}

PushedScores LoadZantScoresString(const QString& stored) {
  // The digit-span total is computed by the library from the forward and backward scores.
  return Push(stored, kZantScoreSlots, K32_ZANT_SLOT_DIGIT_SPAN_TOTAL, K32(SetZantRawScore));
}

PushedScores LoadMoxScoresString(const QString& stored) {
  // Every MOX-III slot is pushed, unlike ZANT-III, which stops at the digit-span total.
  return Push(stored, kMoxScoreSlots, kMoxScoreSlots, K32(SetMoxDetailScore));
}
