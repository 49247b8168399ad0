// The MOX-III norm exports: loading, release, and the critical values and cut
// points read straight out of the store.
#include "kestrin32.h"
#include "mox/norms/mox_norm_loader.h"
#include "mox/norms/mox_norm_lookups.h"

extern "C" {

NormLoadResult LoadMoxDataFiles(const char* folder) { return LoadMoxNorms(folder); }

void UnloadMoxDataFiles(void) { UnloadMoxNorms(); }

double GetMoxNormPredSimpDiffSig(int32_t ability, int32_t index, int32_t ageGroup, int32_t level, int32_t method) {
  return LookupMoxAbilityMemorySig(ability, index, ageGroup, level, method);
}

double GetMoxNormPrimaryDiffSig(int32_t a, int32_t b, int32_t level) { return LookupMoxPrimaryPairSig(a, b, level); }

int32_t GetMoxNormPredSimpDiffPercentage(int32_t ability, int32_t index, int32_t column, int32_t method) {
  return LookupMoxAbilityMemoryCut(ability, index, column, method);
}

double GetMoxNormPrimaryIndexDiff(int32_t pair, int32_t ageGroup, int32_t level) {
  return LookupMoxIndexPairSig(pair, ageGroup, level);
}

}  // extern "C"
