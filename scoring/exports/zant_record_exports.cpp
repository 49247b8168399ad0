// The ZANT-III test record exports: reset, flags, options, date of test, age,
// raw scores and subtest names. Thin wrappers over zant/zant_record.h and zant/zant_names.h.
#include "core/age_group.h"
#include "core/dates.h"
#include "core/number_format.h"
#include "core/numeric_text.h"
#include "exports/text_result.h"
#include "kestrin32.h"
#include "zant/zant_names.h"
#include "zant/zant_record.h"

namespace {

// Every date-of-test getter and setter below reads or writes through this reference into the
// shared ZANT-III record, so a setter's change shows in the next getter and in the age derived
// from the date.
DateParts& ZantDateOfTest() { return ZantRecord().dateOfTest; }

}  // namespace

extern "C" {

void ResetZantData(void) { ResetZantRecord(); }

// The int32 flag and option values are narrowed to their low 16 bits by the cast; an index outside
// the range reads 0, as the tests check.
int16_t GetZantFlag(int32_t flag) { return static_cast<int16_t>(GetZantFlagValue(flag)); }
int16_t GetZantOptionValue(int32_t option) { return static_cast<int16_t>(GetZantOptionSetting(option)); }
int32_t SetZantOptionValue(int32_t option, int32_t value) { return SetZantOptionSetting(option, value); }
K32Text GetZantOption(int32_t option) { return MakeTextResult(GetZantOptionText(option)); }

// FormatIntOrEmpty turns a MISSING part into the empty text, so a cleared month reads "" rather
// than -999.
K32Text GetZantDateOfTestMonth(void) { return MakeTextResult(FormatIntOrEmpty(ZantDateOfTest().month)); }
K32Text GetZantDateOfTestDay(void) { return MakeTextResult(FormatIntOrEmpty(ZantDateOfTest().day)); }
K32Text GetZantDateOfTestYear(void) { return MakeTextResult(FormatIntOrEmpty(ZantDateOfTest().year)); }
// No range check here: 30 February is stored as given (the test reads back "2/30/2029"), and only
// IsZantDateOfTestValid rejects it.
void SetZantDateOfTestMonth(const char* numericText) { ZantDateOfTest().month = ParseNumericText(numericText); }
void SetZantDateOfTestDay(const char* numericText) { ZantDateOfTest().day = ParseNumericText(numericText); }
void SetZantDateOfTestYear(const char* numericText) { ZantDateOfTest().year = ParseNumericText(numericText); }
K32Text GetZantDateOfTest(void) {
  const DateParts& date = ZantDateOfTest();
  // Any MISSING part gives the empty text before formatting, so a partial date never reaches
  // FormatDateParts.
  if (IsMissing(date.month) || IsMissing(date.day) || IsMissing(date.year)) return MakeTextResult("");
  return MakeTextResult(FormatDateParts(date));
}
int32_t IsZantDateOfTestValid(void) { return IsValidDate(ZantDateOfTest()) ? 1 : 0; }

// Each age getter calls GetZantAgeValue afresh, so the parts always follow the current dates; a
// test date before the birth leaves years MISSING while months and days stay set.
K32Text GetZantAgeYear(void) { return MakeTextResult(FormatIntOrEmpty(GetZantAgeValue().years)); }
K32Text GetZantAgeMonth(void) { return MakeTextResult(FormatIntOrEmpty(GetZantAgeValue().months)); }
K32Text GetZantAgeDay(void) { return MakeTextResult(FormatIntOrEmpty(GetZantAgeValue().days)); }
K32Text GetZantAge(void) { return MakeTextResult(FormatAgeText(GetZantAgeValue())); }
int32_t GetZantAgeGroup(void) { return GetZantAgeGroupValue(); }

K32Text GetZantRawScore(int32_t slot) { return MakeTextResult(FormatIntOrEmpty(GetZantRawScoreValue(slot))); }
// Passes SetZantRawScoreText's 1 or 0 through unchanged; the range, slot-20 and longest-span
// checks are not made in this wrapper.
int32_t SetZantRawScore(int32_t slot, const char* numericText) { return SetZantRawScoreText(slot, numericText); }

K32Text GetZantSubtestAbrev(int32_t slot) { return MakeTextResult(GetZantSubtestAbbreviationText(slot)); }
K32Text GetZantSubtestName(int32_t slot) { return MakeTextResult(GetZantSubtestNameText(slot)); }
K32Text GetZantSubtestNameWithAbrev(int32_t slot) {
  return MakeTextResult(GetZantSubtestNameWithAbbreviationText(slot));
}

}  // extern "C"
