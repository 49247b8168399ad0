#pragma once

#include "narrative_context.h"

// The report's two heading paragraphs of the code (2, 4 or 7; other codes
// write nothing), from tblZANT.
void WriteHeadings(int code, NarrativeContext& context);
