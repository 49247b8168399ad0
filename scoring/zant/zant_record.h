#pragma once

#include <cstdint>

#include "core/dates.h"
#include "core/index_checks.h"
#include "state/library_state.h"
#include "zant/zant_test_record.h"

// Operations on the ZANT-III test record of the library's one case.

// Result flags, by ZantFlag.
enum ZantFlag : int32_t {
  kZantFlagVIQProrated = 0,
  kZantFlagPIQProrated = 1,
  kZantFlagLNInVIQ = 2,   // Letter-Number Sequencing used in VIQ
  kZantFlagSSInPIQ = 3,   // Symbol Search used in PIQ
  kZantFlagOAInPIQ = 4,   // Object Assembly used in PIQ
};

// Scoring options, by ZantOption (the program stores 0 or 1 in each).
enum ZantOption : int32_t {
  kZantOptionAlwaysSubLN = 0,         // LN in place of DSP in VIQ even when DSP is present
  kZantOptionAlwaysSubSS = 1,         // SS in place of DSY in PIQ even when DSY is present
  kZantOptionNoOASubForOldest = 2,    // no OA substitution in PIQ for AgeGroup 10 to 12
  kZantOptionScaleMeans = 3,          // compare each subtest with its own scale's mean
  kZantOptionIntervalLevel = 4,       // nonzero: 90 % intervals; zero: 95 %
  kZantOptionCompositeDiffLevel = 5,  // the marked level of composite differences (0 = .05, 1 = .15)
  kZantOptionMeanDiffLevel = 6,       // the marked level of subtest-minus-mean differences
};

// The record of the library's global state.
inline ZantTestRecord& ZantRecord() { return GlobalState().zant; }

// Raw scores of slots 0 to 19 and the date of test become MISSING; options and flags stay.
void ResetZantRecord();

// The stored raw score; slot 20 is the sum of slots 10 and 11 (MISSING when
// either is). MISSING for a bad slot.
int32_t GetZantRawScoreValue(int32_t slot);
// Stores a raw score (MISSING clears the slot). Refused (0) for a value outside
// the slot's range, for slot 20, which is computed, and for the value 1 in the
// longest-span slots 18 and 19, whose norms have no row for it. 1 when stored.
int32_t SetZantRawScoreValue(int32_t slot, int32_t value);
// The same from a numeric text argument, with a bad slot refused first.
int32_t SetZantRawScoreText(int32_t slot, const char* numericText);

// Flags and options; a bad index reads 0 and changes nothing. Inline: every
// scale sum reads options and writes flags.
inline int32_t GetZantFlagValue(int32_t flag) { return IsZantFlagValid(flag) ? ZantRecord().flags[flag] : 0; }
inline void SetZantFlag(int32_t flag, int32_t value) {
  if (IsZantFlagValid(flag)) ZantRecord().flags[flag] = value;
}
// ZantOption shares the range check of the composites (0 to 6).
inline int32_t GetZantOptionSetting(int32_t option) {
  return IsZantCompositeValid(option) ? ZantRecord().options[option] : 0;
}
// Stores an option and returns it; 0 and no change for a bad index.
int32_t SetZantOptionSetting(int32_t option, int32_t value);

// The age from the case's birth date to the date of test, and its AgeGroup.
AgeParts GetZantAgeValue();
int32_t GetZantAgeGroupValue();
