/*
 * Reads the longest forward and backward digit spans from the record and looks up how often that
 * span, or the forward-minus-backward difference, occurs at the case's AgeGroup.
 */
#include "zant/zant_spans.h"

#include "core/missing.h"
#include "zant/norms/zant_norm_lookups.h"
#include "zant/zant_record.h"
#include "zant/zant_slots.h"

double GetZantLongestSpanFrequencyValue(int32_t direction) {
  // Any nonzero direction selects the backward span.
  const int32_t span = GetZantRawScoreValue(direction != 0 ? kZantSlotLongestBackward : kZantSlotLongestForward);
  if (IsMissing(span)) return MISSING_DOUBLE;
  return LookupZantSpanFreq(GetZantAgeGroupValue(), direction, span);
}

int32_t GetZantLongestDigSpanDiffValue() {
  const int32_t forward = GetZantRawScoreValue(kZantSlotLongestForward);
  const int32_t backward = GetZantRawScoreValue(kZantSlotLongestBackward);
  return IsMissing(forward) || IsMissing(backward) ? MISSING : forward - backward;
}

double GetZantLongestDigSpanDiffFrequencyValue() {
  // The difference may be MISSING, and it is passed to the lookup as it is.
  return LookupZantSpanDiffFreq(GetZantAgeGroupValue(), GetZantLongestDigSpanDiffValue());
}
