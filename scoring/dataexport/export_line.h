#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "case/case_record.h"
#include "core/dates.h"

// One comma-separated line of the data-export files: every field is followed
// by a comma, the last one included, and the line ends with a line feed.
class ExportLine {
 public:
  // A text field. A comma, CR or LF inside it becomes a blank, so that a
  // reader splitting the line at commas finds every field in its place.
  void AddText(std::string_view text);
  // Year, month and day as four, two and two zero-padded digits of their 16-bit
  // values (14 September 1939: 19390914); an empty field when a part is MISSING.
  void AddDate(const DateParts& date);
  // Years, months and days as three, two and two digits; empty when a part is MISSING.
  void AddAge(const AgeParts& age);
  // "F" for the sex value 0, else "M".
  void AddSex(int32_t sex);

  // The line so far, ended by its line feed.
  std::string Finished() const { return text_ + "\n"; }

 private:
  void EndField() { text_ += ','; }
  std::string text_;
};

// The fields that open every battery's line: first name, middle initial, last
// name, ID, date of birth, the battery's date of test, the age at that test,
// sex, examiner, education and ethnicity.
void AddCaseExportFields(ExportLine& line, const CaseRecord& caseRecord, const DateParts& dateOfTest);
