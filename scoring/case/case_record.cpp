/*
 * Resets the case record and builds its display name and sex text.
 */
#include "case_record.h"

// The designated initializer gives the birth date all-MISSING parts instead of the placeholder.
// Every other member takes its default, so sex becomes 1.
void CaseRecord::Reset() { *this = CaseRecord{.dateOfBirth = DateParts{}}; }

std::string CaseRecord::FullName() const {
  std::string name = firstName;
  if (!middleInitial.empty()) name += " " + middleInitial + ".";
  if (!lastName.empty()) name += " " + lastName;
  return name;
}

const char* CaseRecord::SexText() const { return sex == 0 ? "Female" : "Male"; }
