#pragma once

#include <gtest/gtest.h>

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
