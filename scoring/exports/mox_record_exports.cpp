// The MOX-III test record exports: reset, options, date of test, age, detail
// scores, derived raw scores and names. Thin wrappers over mox/mox_record.h,
// mox/mox_raw_scores.h and mox/mox_names.h.
#include "core/age_group.h"
#include "core/dates.h"
#include "core/number_format.h"
#include "core/numeric_text.h"
#include "exports/text_result.h"
#include "kestrin32.h"
#include "mox/mox_names.h"
#include "mox/mox_raw_scores.h"
#include "mox/mox_record.h"

namespace {

// Every date-of-test export below goes through this reference to the DateParts in MoxRecord, so a
// setter writes one part in place and the next getter sees the change.
DateParts& MoxDateOfTest() { return MoxRecord().dateOfTest; }

}  // namespace

extern "C" {

// Clears the date of test and the detail scores. Afterwards each date part reads -999 and each
// detail reads empty. The tests show that option settings survive the reset.
void ResetMoxData(void) { ResetMoxRecord(); }

// The cast keeps only the low 16 bits of the stored setting, so 65536 + 7 reads back as 7. In the
// tests an option index outside 0 to 4 reads 0.
int16_t GetMoxOptionValue(int32_t option) { return static_cast<int16_t>(GetMoxOptionSetting(option)); }
// Returns the stored value when the option index is taken. It returns 0 for a refused index such
// as -1 or 5, which is also what a stored value of 0 returns.
int32_t SetMoxOptionValue(int32_t option, int32_t value) { return SetMoxOptionSetting(option, value); }
// Option 0 prints its number, and options 1 to 4 map their values to labels. For example, option 1
// maps 0 to 95% and 1 or 2 to 90%, and option 4 maps 0 to 2 to VIQ, PIQ and FSIQ. A value with no
// label gives empty text.
K32Text GetMoxOption(int32_t option) { return MakeTextResult(GetMoxOptionText(option)); }

// A missing part prints as -999, as the date text does.
K32Text GetMoxDateOfTestMonth(void) { return MakeTextResult(FormatInt(MoxDateOfTest().month)); }
K32Text GetMoxDateOfTestDay(void) { return MakeTextResult(FormatInt(MoxDateOfTest().day)); }
K32Text GetMoxDateOfTestYear(void) { return MakeTextResult(FormatInt(MoxDateOfTest().year)); }
// Leading spaces are skipped and trailing letters ignored, so " 2000abc" stores 2000. An empty or
// null text leaves the part reading -999.
void SetMoxDateOfTestMonth(const char* numericText) { MoxDateOfTest().month = ParseNumericText(numericText); }
void SetMoxDateOfTestDay(const char* numericText) { MoxDateOfTest().day = ParseNumericText(numericText); }
void SetMoxDateOfTestYear(const char* numericText) { MoxDateOfTest().year = ParseNumericText(numericText); }
// Prints month/day/year, so the start-up date reads 1/1/1972 and a cleared one reads
// -999/-999/-999.
K32Text GetMoxDateOfTest(void) { return MakeTextResult(FormatDateParts(MoxDateOfTest())); }
// Gives 0 when a part is missing or the day lies past the end of its month, as with 2/30/2000 or
// 6/31.
int32_t IsMoxDateOfTestValid(void) { return IsValidDate(MoxDateOfTest()) ? 1 : 0; }

// An age part is empty when there is no age, as after a reset or with an invalid date of test.
// Otherwise it is the plain number.
K32Text GetMoxAgeYear(void) { return MakeTextResult(FormatIntOrEmpty(GetMoxAgeValue().years)); }
K32Text GetMoxAgeMonth(void) { return MakeTextResult(FormatIntOrEmpty(GetMoxAgeValue().months)); }
K32Text GetMoxAgeDay(void) { return MakeTextResult(FormatIntOrEmpty(GetMoxAgeValue().days)); }
// Zero parts are dropped, as in "34 years, 30 days". The text is empty when the age lies outside
// the age groups, such as 15 or exactly 90, even though the year part still prints.
K32Text GetMoxAge(void) { return MakeTextResult(FormatAgeText(GetMoxAgeValue())); }
// Age at the MOX date of test, not the ZANT-III one. It is kMissing when there is no age or the
// age lies outside the groups.
int32_t GetMoxAgeGroup(void) { return GetMoxAgeGroupValue(); }

// Empty for a detail never set or an index outside 0 to 52.
K32Text GetMoxDetailScore(int32_t detail) { return MakeTextResult(FormatIntOrEmpty(GetMoxDetailScoreValue(detail))); }
// Returns 1 when the text is taken and 0 when it is refused. A refusal leaves the stored value
// unchanged, while an empty or null text is taken and clears the detail.
int32_t SetMoxDetailScore(int32_t detail, const char* numericText) {
  return SetMoxDetailScoreText(detail, numericText);
}
// Derived from the detail scores. It is empty when any detail the formula reads is empty or the
// index lies outside 0 to 10.
K32Text GetMoxPrimaryRawScore(int32_t subtest) {
  return MakeTextResult(FormatIntOrEmpty(GetMoxPrimaryRawScoreValue(subtest)));
}
// Indexes 0 to 5. Scores 4 and 5 are percent retentions, rounded half up and capped at 100.
K32Text GetMoxAuditoryRawScore(int32_t score) {
  return MakeTextResult(FormatIntOrEmpty(GetMoxAuditoryRawScoreValue(score)));
}
// Indexes 0 to 22. Some scores are differences of details and can be negative.
K32Text GetMoxSupplementalRawScore(int32_t score) {
  return MakeTextResult(FormatIntOrEmpty(GetMoxSupplementalRawScoreValue(score)));
}

// Each name getter gives empty text for an index past the end of its list.
K32Text GetMoxDetailName(int32_t detail) { return MakeTextResult(GetMoxDetailNameText(detail)); }
K32Text GetMoxPrimaryName(int32_t subtest) { return MakeTextResult(GetMoxPrimaryNameText(subtest)); }
K32Text GetMoxAuditoryName(int32_t score) { return MakeTextResult(GetMoxAuditoryNameText(score)); }
K32Text GetMoxSupplementalName(int32_t score) { return MakeTextResult(GetMoxSupplementalNameText(score)); }

}  // extern "C"
