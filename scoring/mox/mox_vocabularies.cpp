/*
 * Range getters over the constant vocabulary tables. Each checks its index with the matching
 * validity test and returns the table field, or MISSING for a bad index.
 */
#include "mox/mox_vocabularies.h"

#include "core/index_checks.h"

int32_t GetMoxPrimaryMaxRawScore(int32_t subtest) {
  return IsMoxPrimarySubtestValid(subtest) ? kMoxPrimarySubtests[subtest].maxRaw : MISSING;
}

int32_t GetMoxAuditoryMinRawScore(int32_t score) {
  return IsMoxAuditorySlotValid(score) ? kMoxAuditoryScores[score].minRaw : MISSING;
}

int32_t GetMoxAuditoryMaxRawScore(int32_t score) {
  return IsMoxAuditorySlotValid(score) ? kMoxAuditoryScores[score].maxRaw : MISSING;
}

int32_t GetMoxSupplementalMinRawScore(int32_t score) {
  return IsMoxSupplementalSlotValid(score) ? kMoxSupplementalScores[score].minRaw : MISSING;
}

int32_t GetMoxSupplementalMaxRawScore(int32_t score) {
  return IsMoxSupplementalSlotValid(score) ? kMoxSupplementalScores[score].maxRaw : MISSING;
}

// Index sums always start at kMoxIndexMinSum, so only the maximum has a getter. For example,
// General Memory (index 6) gives 95.
int32_t GetMoxIndexMaxSum(int32_t index) { return IsMoxIndexValid(index) ? kMoxIndexes[index].maxSum : MISSING; }

int32_t GetMoxAuditoryCompositeMinSum(int32_t composite) {
  return IsMoxAuditoryCompositeValid(composite) ? kMoxAuditoryComposites[composite].minValue : MISSING;
}

int32_t GetMoxAuditoryCompositeMaxSum(int32_t composite) {
  return IsMoxAuditoryCompositeValid(composite) ? kMoxAuditoryComposites[composite].maxValue : MISSING;
}
