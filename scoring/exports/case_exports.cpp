// The case family of the exported interface: thin wrappers over CaseRecord.
#include <string>

#include "core/bounded_text.h"
#include "core/dates.h"
#include "core/number_format.h"
#include "core/numeric_text.h"
#include "exports/text_result.h"
#include "kestrin32.h"
#include "state/library_state.h"

namespace {

// Every export below reads or writes the single case record held in the library's global state.
CaseRecord& Case() { return GlobalState().caseRecord; }

}  // namespace

extern "C" {

// The API tests show that a reset empties the texts, leaves the sex value 1 and makes every
// birth-date part MISSING.
void ResetDemografData(void) { Case().Reset(); }

// CaseRecord composes the name from first name, middle initial and last name, adding blanks and
// the period only for parts present.
K32Text GetCaseFullName(void) { return MakeTextResult(Case().FullName()); }

K32Text GetCaseFirstName(void) { return MakeTextResult(Case().firstName); }
// The API tests show that a null pointer becomes the empty text and texts beyond 254 characters
// are cut.
void SetCaseFirstName(const char* text) { Case().firstName = BoundedText(text); }
K32Text GetCaseMiddleInitial(void) { return MakeTextResult(Case().middleInitial); }
void SetCaseMiddleInitial(const char* text) { Case().middleInitial = BoundedText(text); }
K32Text GetCaseLastName(void) { return MakeTextResult(Case().lastName); }
void SetCaseLastName(const char* text) { Case().lastName = BoundedText(text); }
K32Text GetCaseID(void) { return MakeTextResult(Case().id); }
void SetCaseID(const char* text) { Case().id = BoundedText(text); }

int16_t GetCaseSexValue(void) { return static_cast<int16_t>(Case().sex); }
// Only the low 16 bits are kept: 65536 stores 0 and then reads back as Female.
void SetCaseSexValue(int32_t value) { Case().sex = static_cast<int16_t>(value); }
K32Text GetCaseSex(void) { return MakeTextResult(Case().SexText()); }

K32Text GetCaseDateOfBirthMonth(void) { return MakeTextResult(FormatIntOrEmpty(Case().dateOfBirth.month)); }
K32Text GetCaseDateOfBirthDay(void) { return MakeTextResult(FormatIntOrEmpty(Case().dateOfBirth.day)); }
K32Text GetCaseDateOfBirthYear(void) { return MakeTextResult(FormatIntOrEmpty(Case().dateOfBirth.year)); }
// A null or empty text stores MISSING, while a text without digits stores 0, a value that then
// fails the validity check.
void SetCaseDateOfBirthMonth(const char* numericText) { Case().dateOfBirth.month = ParseNumericText(numericText); }
void SetCaseDateOfBirthDay(const char* numericText) { Case().dateOfBirth.day = ParseNumericText(numericText); }
void SetCaseDateOfBirthYear(const char* numericText) { Case().dateOfBirth.year = ParseNumericText(numericText); }
// A MISSING part shows here as -999, whereas the single-part getters above show it as the empty
// text.
K32Text GetCaseDateOfBirth(void) { return MakeTextResult(FormatDateParts(Case().dateOfBirth)); }
// IsValidDate sees the stored parts as they are, so any MISSING, zero or saturated part gives 0.
int32_t IsCaseDateOfBirthValid(void) { return IsValidDate(Case().dateOfBirth) ? 1 : 0; }

K32Text GetCaseExaminer(void) { return MakeTextResult(Case().examiner); }
void SetCaseExaminer(const char* text) { Case().examiner = BoundedText(text); }
K32Text GetCaseExaminerTitle(void) { return MakeTextResult(Case().examinerTitle); }
void SetCaseExaminerTitle(const char* text) { Case().examinerTitle = BoundedText(text); }
K32Text GetCaseExaminerLicense(void) { return MakeTextResult(Case().examinerLicense); }
void SetCaseExaminerLicense(const char* text) { Case().examinerLicense = BoundedText(text); }
K32Text GetCaseSite(void) { return MakeTextResult(Case().site); }
void SetCaseSite(const char* text) { Case().site = BoundedText(text); }
K32Text GetCaseEducation(void) { return MakeTextResult(Case().education); }
void SetCaseEducation(const char* text) { Case().education = BoundedText(text); }
K32Text GetCaseEthnicity(void) { return MakeTextResult(Case().ethnicity); }
void SetCaseEthnicity(const char* text) { Case().ethnicity = BoundedText(text); }

}  // extern "C"
