#pragma once

#include "narrative_context.h"
#include "report_codes.h"

// The report's two heading paragraphs of an Interpretive code (other codes
// write nothing), from tblZANT.
void WriteHeadings(ReportCode code, NarrativeContext& context);
