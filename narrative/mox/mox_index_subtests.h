#pragma once

#include <QString>

#include <vector>

#include "mox_narrative_state.h"
#include "mox_rule.h"

// The primary subtests whose scaled scores make up each primary index: an
// index the library cannot compute is explained by the subtests without a score.

const std::vector<MoxValue>& SubtestsOf(MoxValue index);

// The names of the index's subtests without a score, in the battery's order:
// "Spatial Span", "Faces II and Family Pictures II", "A, B and C". Empty when
// each has a score.
QString SubtestsWithoutScore(const MoxNarrativeState& state, MoxValue index);

// The rules for an index the library could not compute, each after its trace
// label: `withSubtests` when some of its subtests has no score (the paragraph
// names them), `allScored` when each has one.
std::vector<MoxStep> NotComputedRules(MoxValue index, const char* withSubtests, const char* allScored);

// The rule that describes an index alone, when it is given but cannot be
// compared with its pair: some value the comparison reads is missing.
std::vector<MoxStep> AloneRule(MoxValue index, const char* key, std::vector<MoxValue> comparison);
