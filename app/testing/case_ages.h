#pragma once

#include "library/scoring_library.h"

// Dates in the scoring library that give the case ages: a birth date, and a
// date of testing for each battery asked for.
inline void GiveCaseAges(bool zant, bool mox) {
  K32(SetCaseDateOfBirthMonth)("3");
  K32(SetCaseDateOfBirthDay)("14");
  K32(SetCaseDateOfBirthYear)("1960");
  if (zant) {
    K32(SetZantDateOfTestMonth)("5");
    K32(SetZantDateOfTestDay)("2");
    K32(SetZantDateOfTestYear)("2020");
  }
  if (mox) {
    K32(SetMoxDateOfTestMonth)("5");
    K32(SetMoxDateOfTestDay)("3");
    K32(SetMoxDateOfTestYear)("2020");
  }
}

// Every MOX-III detail score that the narrative reports need.
inline void EnterNarrativeMoxScores() {
  for (int score : {1, 3, 5, 7, 8, 9, 10, 11, 12, 19, 20, 21, 25, 27, 29, 30, 31, 32, 33}) K32(SetMoxDetailScore)(score, "5");
}
