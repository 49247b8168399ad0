#pragma once

// Helpers for tests that work a ZANT-III case through the library's C
// interface on the generated norms of the program folder.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "kestrin_library.h"

namespace zant_case_api {

// Resets all records and dates the test so that the client is 40 years old
// (AgeGroup 5), or `years` old.
inline void StartZantCase(int32_t years = 40) {
  K32Call("ResetDemografData");
  K32Call("ResetZantData");
  K32Call("SetCaseDateOfBirthYear", std::to_string(2000 - years).c_str());
  K32Call("SetCaseDateOfBirthMonth", "3");
  K32Call("SetCaseDateOfBirthDay", "10");
  K32Call("SetZantDateOfTestYear", "2000");
  K32Call("SetZantDateOfTestMonth", "6");
  K32Call("SetZantDateOfTestDay", "20");
}

inline int32_t SetRaw(int32_t slot, int32_t raw) {
  return K32Call<int32_t>("SetZantRawScore", slot, std::to_string(raw).c_str());
}
inline void ClearRaw(int32_t slot) { K32Call<int32_t>("SetZantRawScore", slot, ""); }

inline void SetZantOption(int32_t option, int32_t value) { K32Call<int32_t>("SetZantOptionValue", option, value); }

inline double Decimal(const std::string& text) { return text.empty() ? -999.0 : std::stod(text); }

inline int32_t Scaled(int32_t slot) { return Number(K32CallText("GetZantScaledScore", slot)); }
inline int32_t Sum(int32_t composite) { return Number(K32CallText("GetZantCompositeSumScaledScores", composite)); }
inline int32_t Flag(int32_t flag) { return K32Call<int16_t>("GetZantFlag", flag); }

// Sets the raw score of a subtest that gives it the scaled score `target`,
// found through the library's own scaled scores; fails the test when none does.
// Digit Span (slot 20) is set through its two span slots.
inline void SetScaled(int32_t slot, int32_t target) {
  for (int32_t raw = 0; raw <= 133; ++raw) {
    if (slot == 20) {
      const int32_t forward = raw < 16 ? raw : 16;
      if (SetRaw(10, forward) != 1 || SetRaw(11, raw - forward) != 1) break;
    } else if (SetRaw(slot, raw) != 1) {
      break;
    }
    if (Scaled(slot) == target) return;
  }
  ADD_FAILURE() << "no raw score of slot " << slot << " gives the scaled score " << target;
}

// The subtests' slots by their codes.
enum Slot : int32_t { PC = 0, VO = 1, DSY = 2, SI = 6, BD = 7, AR = 8, MR = 9, INF = 12, PA = 13, CO = 14,
                      SS = 15, LN = 16, OA = 17, DSP = 20 };

// The 14 subtests.
inline constexpr int32_t kSubtests[] = {0, 1, 2, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 20};

inline void ClearSubtest(int32_t slot) {
  if (slot == 20) {
    ClearRaw(10);
    ClearRaw(11);
  } else {
    ClearRaw(slot);
  }
}

}  // namespace zant_case_api
