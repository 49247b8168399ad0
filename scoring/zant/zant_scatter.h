#pragma once

#include <cstdint>
#include <string>

#include "zant/zant_scores.h"

// The scatter of a composite's subtests: highest minus lowest scaled score of
// its group (all 14 subtests for FSIQ).

struct ZantHighLow {
  int32_t high;
  int32_t low;
};
// Starts at high 1 and low 19 and widens by each present scaled score of the group.
ZantHighLow GetZantCompositeHighLow(const ZantScaledScores& scores, int32_t composite);

// High minus low; MISSING when the composite's sum is MISSING.
int32_t GetZantScatterValue(int32_t composite);
// The base rate of the scatter in the column of GetZantMeanTableOfScale(composite), "%0.1f%".
std::string GetZantScatterFreqText(int32_t composite);

// The significance of one pair of subtests at a scatter: 0 ns, 1 .15, 2 .05,
// from the subtest-pair table. MISSING when a table value that the answer needs
// is missing, so that the pair cannot be tested.
int32_t GetZantScatterPairSignificance(int32_t a, int32_t b, int32_t scatter);
// The best significance over the pairs of the group's highest and lowest
// subtests: "ns", "p<.15" or "p<.05"; empty when no pair can be tested.
std::string GetZantScatterSigText(int32_t composite);
