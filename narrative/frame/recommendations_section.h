#pragma once

#include "narrative_context.h"

// The recommendations section, from tblRecommend: when anything is ticked, a
// blank line, the section's opening paragraph "REC000" and each ticked
// recommendation in its own paragraph. True when it wrote the section;
// nothing at all when nothing is ticked. An error shows "Error writing
// recommendations" and the section goes on.
bool WriteRecommendations(NarrativeContext& context);
