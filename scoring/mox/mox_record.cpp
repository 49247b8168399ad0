/*
 * Resets and writes the MOX-III test record held in the library's global state. It also derives
 * the case's age from the case birth date and the MOX-III date of test.
 */
#include "mox/mox_record.h"

#include "core/age_group.h"
#include "core/numeric_text.h"
#include "mox/mox_vocabularies.h"

void ResetMoxRecord() {
  MoxTestRecord& record = MoxRecord();
  record.dateOfTest = DateParts{};
  record.detailScores.fill(MISSING);
}

int32_t SetMoxDetailScoreValue(int32_t detail, int32_t value) {
  if (!IsMoxDetailSlotValid(detail) || !IsRawScoreInRange(value, 0, kMoxDetailScores[detail].maxScore)) return 0;
  MoxRecord().detailScores[detail] = value;
  return 1;
}

int32_t SetMoxDetailScoreText(int32_t detail, const char* numericText) {
  if (!IsMoxDetailSlotValid(detail)) return 0;
  const int32_t value = ParseNumericText(numericText);
  // Only the empty text clears a score; a typed -999 is a number below 0.
  const bool empty = numericText == nullptr || *numericText == '\0';
  // Text that fails to parse comes back MISSING without being empty, so it is refused; a mistyped
  // entry therefore never clears a stored score.
  if (IsMissing(value) && !empty) return 0;
  return SetMoxDetailScoreValue(detail, value);
}

int32_t SetMoxOptionSetting(int32_t option, int32_t value) {
  if (!IsZantFlagValid(option)) return 0;
  MoxRecord().options[option] = value;
  return value;
}

AgeParts GetMoxAgeValue() { return ComputeAge(GlobalState().caseRecord.dateOfBirth, MoxRecord().dateOfTest); }

int32_t GetMoxAgeGroupValue() { return GetAgeGroup(GetMoxAgeValue().years); }
