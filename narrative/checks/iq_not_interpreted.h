#pragma once

#include "narrative_context.h"

// Whether a report gives a ZANT-III IQ (the Full Scale, Verbal or Performance
// IQ, by its composite number) without interpreting it: the one decision that
// the ZANT-III part states ("reported here but not interpreted", "is not
// interpreted") and that every other part keeps to. In a report with the
// ZANT-III part it is that part's own decision; otherwise the same check is
// made on the library's values, as that part would make it. False for an IQ
// the library did not give and for any other composite.
bool IqNotInterpreted(const PassInputs& in, int composite);

// The same check on the library's values alone, for a report without the
// ZANT-III part's state (the Clinical Review).
bool LibraryIqNotInterpreted(const NarrativeSources& sources, int composite);
