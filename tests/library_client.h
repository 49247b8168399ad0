#pragma once

#include <gtest/gtest.h>

#include <string>

#include "library/scoring_library.h"

// A client of 40 in the scoring library, loaded with the program folder's
// norms: Ann Lee, born 10 March 1960, tested on 20 June 2000 (ZANT-III) and
// 22 June 2000 (MOX-III), with no score yet.
inline void OpenLibraryWithClient() {
  ASSERT_TRUE(ScoringLibrary::Open(QStringLiteral(TORVA_BIN_DIR "/libKestrin32.so"), nullptr));
  ASSERT_EQ(K32(LoadZantDataFiles)(TORVA_BIN_DIR "/zantdata/"), K32_NORMS_LOADED);
  ASSERT_EQ(K32(LoadMoxDataFiles)(TORVA_BIN_DIR "/moxdata/"), K32_NORMS_LOADED);
  K32(ResetDemografData)();
  K32(ResetZantData)();
  K32(ResetMoxData)();
  K32(SetCaseFirstName)("Ann");
  K32(SetCaseLastName)("Lee");
  K32(SetCaseSexValue)(0);
  K32(SetCaseDateOfBirthYear)("1960");
  K32(SetCaseDateOfBirthMonth)("3");
  K32(SetCaseDateOfBirthDay)("10");
  K32(SetZantDateOfTestYear)("2000");
  K32(SetZantDateOfTestMonth)("6");
  K32(SetZantDateOfTestDay)("20");
  K32(SetMoxDateOfTestYear)("2000");
  K32(SetMoxDateOfTestMonth)("6");
  K32(SetMoxDateOfTestDay)("22");
}

// Every ZANT-III raw score of a client who did fairly well.
inline constexpr int kZantRawScores[20] = {15, 35, 70, 10, 5, 80, 18, 34, 11, 13, 8, 7, 14, 11, 17, 30, 10, 28, 6, 5};

// A client of 40 with every ZANT-III raw score and every MOX-III detail score;
// `share` of each detail score's maximum sets how well the memory tests went.
inline void SetCompleteClient(double share) {
  ASSERT_NO_FATAL_FAILURE(OpenLibraryWithClient());
  for (int slot = 0; slot < 20; ++slot) {
    ASSERT_EQ(K32(SetZantRawScore)(slot, std::to_string(kZantRawScores[slot]).c_str()), 1);
  }
  for (int detail = 0; detail < 53; ++detail) {
    // The library refuses a score above the detail's maximum: the first it takes, from the top, is the maximum.
    int maximum = 64;
    while (maximum > 0 && K32(SetMoxDetailScore)(detail, std::to_string(maximum).c_str()) != 1) --maximum;
    const int score = int(maximum * share + 0.5);
    ASSERT_EQ(K32(SetMoxDetailScore)(detail, std::to_string(score).c_str()), 1) << detail;
  }
}

// Every ZANT-III raw score at `share` of its largest value: 0.2 gives an FSIQ
// near 50, 0.85 one near 140.
inline void SetZantShare(double share) {
  for (int slot = 0; slot < 20; ++slot) {
    int maximum = 200;
    while (maximum > 0 && K32(SetZantRawScore)(slot, std::to_string(maximum).c_str()) != 1) --maximum;
    const int score = int(maximum * share + 0.5);
    // The longest spans have no norms for a span of 1: the next span up.
    if (K32(SetZantRawScore)(slot, std::to_string(score).c_str()) != 1) {
      ASSERT_EQ(K32(SetZantRawScore)(slot, std::to_string(score + 1).c_str()), 1) << slot;
    }
  }
}
