#pragma once

#include <cstdint>
#include <string>

#include "core/dates.h"

// The demographic record of the one case the library holds.
struct CaseRecord {
  std::string firstName;
  std::string middleInitial;
  std::string lastName;
  std::string id;
  std::string examiner;
  std::string examinerTitle;
  std::string examinerLicense;
  std::string site;
  std::string education;
  std::string ethnicity;
  int32_t sex = 1;  // 0 female, any other value male
  // A valid placeholder until the first reset, so early getters still compute an age.
  DateParts dateOfBirth{14, 9, 1939};

  // Empties the texts, sets sex 1 and clears the birth date.
  void Reset();

  // First name; " I." when there is a middle initial; " Last" when there is a last name.
  std::string FullName() const;
  // "Female" for sex 0, else "Male".
  const char* SexText() const;
};
