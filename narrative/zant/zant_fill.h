#pragma once

#include <QString>

struct NarrativeContext;
struct NarrativeSources;
struct ZantNarrativeState;
class ScoreSource;

// WriteZANTReport's first nineteen steps: everything the ZANT-III rules and
// tokens read, into the report's state, from the scoring library, the index
// checks, the history and the options (context.states.zant). A step that fails shows the error box
// and leaves its fields as they were; the next step goes on.
void FillZantState(NarrativeContext& context);

// Of those steps, the ones that decide which scores the interpretation reads
// as one score and how the IQs were computed: the composites, the library's
// prorating and substitution flags, the rarities, the index checks and the
// FSIQ's interpretability. For a report that tells the same scores in other
// words and must give them the same weight. An error passes to the caller.
void FillZantReadings(const NarrativeSources& sources, ZantNarrativeState& state);

// The library's mark of a subtest against the subtest mean: "W" when its text
// holds a "W", else "S" when it holds an "S", else "R".
QString GetZantStrengthWeaknessMark(const ScoreSource& scores, int slot);
