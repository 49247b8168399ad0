#pragma once

#include "narrative_context.h"

// Whether a report gives the Full Scale IQ without interpreting it: the one
// decision that the ZANT-III part states (its FSIQ is "reported here but not
// interpreted") and that every other part keeps to. In a report with the
// ZANT-III part it is that part's own decision; otherwise the same check is
// made on the library's values, as that part would make it.
bool FsiqNotInterpreted(const PassInputs& in);

// The same check on the library's values alone, for a report without the
// ZANT-III part's state (the Clinical Review).
bool LibraryFsiqNotInterpreted(const NarrativeSources& sources);
