/*
 * Reads and writes the ZANT-III test record in the library's global state: raw scores with slot 20
 * derived from the two span slots, options, and the age from the case's birth date to the date of
 * test. Setters answer 1 or 0 rather than failing, and a reset clears scores and date but keeps
 * options.
 */
#include "zant/zant_record.h"

#include "core/age_group.h"
#include "core/index_checks.h"
#include "core/numeric_text.h"
#include "state/library_state.h"
#include "zant/zant_slots.h"

void ResetZantRecord() {
  ZantTestRecord& record = ZantRecord();
  record.dateOfTest = DateParts{};
  record.rawScores.fill(MISSING);
}

int32_t GetZantRawScoreValue(int32_t slot) {
  if (!IsZantSlotValid(slot)) return MISSING;
  const ZantTestRecord& record = ZantRecord();
  if (slot != kZantSlotDSP) return record.rawScores[slot];
  // Slot 20 is never stored; it sums slots 10 and 11, so 8 forward and 6 backward give 14.
  const int32_t forward = record.rawScores[kZantSlotSpanForward];
  const int32_t backward = record.rawScores[kZantSlotSpanBackward];
  return IsMissing(forward) || IsMissing(backward) ? MISSING : forward + backward;
}

int32_t SetZantRawScoreValue(int32_t slot, int32_t value) {
  if (!IsZantRawScoreValid(slot, value)) return 0;
  if (slot == kZantSlotDSP) return 0;
  if ((slot == kZantSlotLongestForward || slot == kZantSlotLongestBackward) && value == 1) return 0;
  ZantRecord().rawScores[slot] = value;
  return 1;
}

int32_t SetZantRawScoreText(int32_t slot, const char* numericText) {
  if (!IsZantSlotValid(slot)) return 0;
  // A bad slot is refused before the text is parsed.
  return SetZantRawScoreValue(slot, ParseNumericText(numericText));
}

int32_t SetZantOptionSetting(int32_t option, int32_t value) {
  if (!IsZantCompositeValid(option)) return 0;
  ZantRecord().options[option] = value;
  // Returning the stored value means a stored 0 and a refused index both answer 0.
  return value;
}

AgeParts GetZantAgeValue() { return ComputeAge(GlobalState().caseRecord.dateOfBirth, ZantRecord().dateOfTest); }

// The age group depends on whole years only.
int32_t GetZantAgeGroupValue() { return GetAgeGroup(GetZantAgeValue().years); }
