/*
 * Builds export lines field by field. Each Add method appends its text and then the comma ending
 * the field, so an empty or missing value still keeps its place. Date and age parts are printed
 * through ThreeParts, and AddCaseExportFields writes the shared opening fields in a fixed order.
 */
#include "dataexport/export_line.h"

#include <cstdio>

#include "core/missing.h"

namespace {

// Each part is printed from its 16-bit value, as the line's readers expect.
std::string ThreeParts(const char* format, int32_t first, int32_t second, int32_t third) {
  char buffer[32];
  // The int16_t cast keeps the low 16 bits, so a year of 70000 prints as 4464; the int cast
  // matches what %d expects.
  const int length = std::snprintf(buffer, sizeof buffer, format, static_cast<int>(static_cast<int16_t>(first)),
                                   static_cast<int>(static_cast<int16_t>(second)),
                                   static_cast<int>(static_cast<int16_t>(third)));
  // snprintf gives a negative length on error, which yields the empty text; three 16-bit values in
  // these formats fit easily in 32 chars.
  return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace

void ExportLine::AddText(std::string_view text) {
  for (char c : text) text_ += (c == ',' || c == '\r' || c == '\n') ? ' ' : c;
  EndField();
}

void ExportLine::AddDate(const DateParts& date) {
  if (!IsMissing(date.year) && !IsMissing(date.month) && !IsMissing(date.day)) {
    text_ += ThreeParts("%04d%02d%02d", date.year, date.month, date.day);
  }
  EndField();
}

void ExportLine::AddAge(const AgeParts& age) {
  if (!IsMissing(age.years) && !IsMissing(age.months) && !IsMissing(age.days)) {
    text_ += ThreeParts("%03d%02d%02d", age.years, age.months, age.days);
  }
  EndField();
}

void ExportLine::AddSex(int32_t sex) { AddText(sex == 0 ? "F" : "M"); }

void AddCaseExportFields(ExportLine& line, const CaseRecord& caseRecord, const DateParts& dateOfTest) {
  line.AddText(caseRecord.firstName);
  line.AddText(caseRecord.middleInitial);
  line.AddText(caseRecord.lastName);
  line.AddText(caseRecord.id);
  line.AddDate(caseRecord.dateOfBirth);
  line.AddDate(dateOfTest);
  // The age field is derived from the same two dates written just before it.
  line.AddAge(ComputeAge(caseRecord.dateOfBirth, dateOfTest));
  line.AddSex(caseRecord.sex);
  line.AddText(caseRecord.examiner);
  line.AddText(caseRecord.education);
  line.AddText(caseRecord.ethnicity);
}
