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
// Digit Span (the total) is set through its two span slots.
inline void SetScaled(int32_t slot, int32_t target) {
  for (int32_t raw = 0; raw <= 133; ++raw) {
    if (slot == K32_ZANT_SLOT_DIGIT_SPAN_TOTAL) {
      const int32_t forward = raw < 16 ? raw : 16;
      if (SetRaw(K32_ZANT_SLOT_SPAN_FORWARD, forward) != 1 || SetRaw(K32_ZANT_SLOT_SPAN_BACKWARD, raw - forward) != 1) {
        break;
      }
    } else if (SetRaw(slot, raw) != 1) {
      break;
    }
    if (Scaled(slot) == target) return;
  }
  ADD_FAILURE() << "no raw score of slot " << slot << " gives the scaled score " << target;
}

// The subtests' slots by their codes.
enum Slot : int32_t {
  PC = K32_ZANT_SLOT_PICTURE_COMPLETION,
  VO = K32_ZANT_SLOT_VOCABULARY,
  DSY = K32_ZANT_SLOT_DIGIT_SYMBOL,
  SI = K32_ZANT_SLOT_SIMILARITIES,
  BD = K32_ZANT_SLOT_BLOCK_DESIGN,
  AR = K32_ZANT_SLOT_ARITHMETIC,
  MR = K32_ZANT_SLOT_MATRIX_REASONING,
  INF = K32_ZANT_SLOT_INFORMATION,
  PA = K32_ZANT_SLOT_PICTURE_ARRANGEMENT,
  CO = K32_ZANT_SLOT_COMPREHENSION,
  SS = K32_ZANT_SLOT_SYMBOL_SEARCH,
  LN = K32_ZANT_SLOT_LETTER_NUMBER_SEQUENCING,
  OA = K32_ZANT_SLOT_OBJECT_ASSEMBLY,
  DSP = K32_ZANT_SLOT_DIGIT_SPAN_TOTAL,
};

// The 14 subtests.
inline constexpr int32_t kSubtests[] = {PC, VO, DSY, SI, BD, AR, MR, INF, PA, CO, SS, LN, OA, DSP};

inline void ClearSubtest(int32_t slot) {
  if (slot == DSP) {
    ClearRaw(K32_ZANT_SLOT_SPAN_FORWARD);
    ClearRaw(K32_ZANT_SLOT_SPAN_BACKWARD);
  } else {
    ClearRaw(slot);
  }
}

}  // namespace zant_case_api
