#pragma once

#include <QString>

struct NarrativeContext;
class ScoreSource;

// WriteZANTReport's first nineteen steps: everything the ZANT-III rules and
// tokens read, into the report's state, from the scoring library, the index
// checks, the history and the options (context.states.zant). A step that fails shows the error box
// and leaves its fields as they were; the next step goes on.
void FillZantState(NarrativeContext& context);

// The library's mark of a subtest against the subtest mean: "W" when its text
// holds a "W", else "S" when it holds an "S", else "R".
QString GetZantStrengthWeaknessMark(const ScoreSource& scores, int slot);
