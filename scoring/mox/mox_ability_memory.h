#pragma once

#include <cstdint>
#include <string>

// The ability-memory discrepancies: the ZANT-III composite that option 4 names
// (0 VIQ, 1 PIQ, 2 FSIQ) against each MOX-III primary index. Any other value
// of option 4 leaves every result MISSING or empty, and so does a bad index.

enum class MoxAbilityMemoryMethod : int32_t {
  kSimple = 0,     // ability score minus the index score
  kPredicted = 1,  // the index predicted from the ability score minus the index score
};

// The ability score: the ZANT-III score of the chosen composite.
int32_t GetMoxAbilityScoreValue();
// The index score predicted for the ability score.
int32_t GetMoxPrimaryIndexPredMemPredValue(int32_t index);
// The discrepancy by a method, positive when memory lies below ability.
int32_t GetMoxAbilityMemoryDiffValue(MoxAbilityMemoryMethod method, int32_t index);
// The method's critical value at the AgeGroup and the level of option 3 (1 .05, 0 .01).
double GetMoxAbilityMemorySigValue(MoxAbilityMemoryMethod method, int32_t index);
// "ns", ".05" or ".01" for the discrepancy, the level of option 3 marked "*".
std::string GetMoxAbilityMemorySigLevelText(MoxAbilityMemoryMethod method, int32_t index);
// The base-rate band of the discrepancy against the method's cut points:
// "NA" below 1, else "1%" ... ">25%". Empty when the discrepancy or a cut
// point that the decision reaches is missing.
std::string GetMoxAbilityMemoryFreqText(MoxAbilityMemoryMethod method, int32_t index);
