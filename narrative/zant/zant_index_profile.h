#pragma once

class ScoreSource;
struct ZantNarrativeState;

// GetIndexPattern: the shape of the four sorted index scores, from the gaps
// between neighbours that exceed their critical values and the number of
// missing indexes. No index missing: 1 to 8; one missing: 13, 23, 33, 43; two
// missing: 12, 22; three or four: 0, without asking the library. A failing
// library call ends it with its exception.
int GetIndexPattern(const ZantNarrativeState& state, const ScoreSource& scores);
