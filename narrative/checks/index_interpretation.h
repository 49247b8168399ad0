#pragma once

#include <vector>

struct ZantNarrativeState;

// The indexes the report does not interpret as one score: computed, but with
// every subtest significantly apart from the mean of the index's subtests.
// The body says so where it describes the index; the index profile and the
// summary, which still name it, say so too. The library's composite numbers,
// in the order VCI, POI, WMI, PSI.
std::vector<int> IndexesNotInterpreted(const ZantNarrativeState& state);
