#pragma once

#include <vector>

#include "frame_keys.h"
#include "narrative_context.h"

// The memory sentences of the summary of a report with the MOX-III part, in
// tblSummary: the level of General, Immediate and Working
// Memory or that the index could not be computed, then a difference between
// heard and seen material that the MOX-III part reports. They describe what
// the part found, from its state; every level and difference given carries
// the cautions the part gave about the testing conditions and the language
// background, the first naming them and the later ones referring to the same
// cautions. An error shows "Error writing summary" and the summary goes on.
void WriteMemorySummary(NarrativeContext& context);

// The paragraph on the ability against immediate and general memory, the one
// the MOX-III part wrote; with an ability score the report does not interpret, each
// comparison as the scores stand and that no conclusion is drawn from them.
// With an ability score chosen but not computed, that it could not be, or
// that no ZANT-III score was recorded. None when no ability score is chosen.
void WriteAbilityMemorySummary(NarrativeContext& context);

// Every summary paragraph these two can append, with the codes of its reports.
std::vector<FrameParagraph> MemorySummaryParagraphs();
