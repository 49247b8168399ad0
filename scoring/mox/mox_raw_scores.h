#pragma once

#include <cstdint>

// The derived MOX-III raw scores, computed from the stored detail scores at
// each call: MISSING when a score the formula names is MISSING, or for a bad index.

int32_t GetMoxPrimaryRawScoreValue(int32_t subtest);
int32_t GetMoxAuditoryRawScoreValue(int32_t score);
int32_t GetMoxSupplementalRawScoreValue(int32_t score);

// Percent retention of x against y: MISSING when either is MISSING, 0 when y is
// 0, else 100 x / y rounded half up and capped at 100.
int32_t PercentRetention(int32_t kept, int32_t base);
