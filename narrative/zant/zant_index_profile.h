#pragma once

#include <QStringList>

#include <span>

class ScoreSource;
struct ZantNarrativeState;

// GetIndexPattern: the shape of the four sorted index scores, from the gaps
// between neighbours that exceed their critical values and the number of
// missing indexes. No index missing: 1 to 8; one missing: 13, 23, 33, 43; two
// missing: 12, 22; three or four: 0, without asking the library. A failing
// library call ends it with its exception.
int GetIndexPattern(const ZantNarrativeState& state, const ScoreSource& scores);

// The index scores that could be computed, of the four cells (a missing index is 0).
int IndexesAvailable(std::span<const int> cells);
// The most of them that share one band of the profile (110 and above, 90-109,
// 80-89, 70-79, 69 and below).
int IndexesInFullestBand(std::span<const int> cells);
// The indexes of that band the part reads only as a rough guide, not
// interpreted as one score, by title: "the Processing Speed Index".
QStringList RoughGuideIndexesInFullestBand(const ZantNarrativeState& state);

// The subtests of the highest index's area of tasks that the part has named a
// relative weakness, in the fixed order of the subtests: the prediction of a
// strength in that area names them. The fourteen subtests fall into the four
// areas: each index's own and the others of its kind (Comprehension with the
// verbal comprehension subtests, Picture Arrangement and Object Assembly with
// the perceptual organization ones).
QStringList WeaknessesInTopIndexArea(const ZantNarrativeState& state);
