#pragma once

#include <cstdint>

#include "core/dates.h"
#include "core/index_checks.h"
#include "state/library_state.h"

// Operations on the MOX-III test record of the library's one case.

// Options, by MoxOption. The program pushes them after loading a case's options.
enum MoxOption : int32_t {
  kMoxOptionSmallestDifference = 0,  // smallest ability-memory difference worth reporting; shown only
  kMoxOptionIntervalLevel = 1,       // 1: 90 % intervals; 0: 95 %
  kMoxOptionIndexDiffLevel = 2,      // level of index and subtest differences: 1 .15, 0 .05
  kMoxOptionAbilityMemoryLevel = 3,  // level of ability-memory differences: 1 .05, 0 .01
  kMoxOptionAbility = 4,             // MoxAbility: the ZANT-III composite used as ability score
};

inline MoxTestRecord& MoxRecord() { return GlobalState().mox; }

// Detail scores and the date of test become MISSING; the options stay.
void ResetMoxRecord();

// The stored detail score; MISSING for a bad index. Inline: every derived
// score reads several at each call.
inline int32_t GetMoxDetailScoreValue(int32_t detail) {
  return IsMoxDetailSlotValid(detail) ? MoxRecord().detailScores[detail] : MISSING;
}
// Stores a detail score: MISSING always, other values from 0 to the detail's
// maximum. 1 when stored; 0 (record unchanged) for a bad index or a value out of range.
int32_t SetMoxDetailScoreValue(int32_t detail, int32_t value);
// The same from a numeric text argument.
int32_t SetMoxDetailScoreText(int32_t detail, const char* numericText);

// Options; a bad index reads 0 and changes nothing. MoxOption shares the
// range check of the ZANT-III flags (0 to 4).
inline int32_t GetMoxOptionSetting(int32_t option) {
  return IsZantFlagValid(option) ? MoxRecord().options[option] : 0;
}
// Stores an option and returns it; 0 and no change for a bad index.
int32_t SetMoxOptionSetting(int32_t option, int32_t value);

// The age from the case's birth date to the MOX-III date of test, and its AgeGroup.
AgeParts GetMoxAgeValue();
int32_t GetMoxAgeGroupValue();
