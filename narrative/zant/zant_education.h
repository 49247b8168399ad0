#pragma once

class PhraseSource;

// What the ZANT-III rules ask of the highest education reached by the client
// and the parents (buttons 8 and 9 the graduate degrees, 10 "educated
// outside of country", 11 "unknown"; a row may have no button chosen).

// The client reached a graduate degree.
bool ClientHasAdvancedDegree(const PhraseSource& phrases);
// The client's education is neither outside the country nor unknown (a row
// without a choice counts as known).
bool ClientEducationKnown(const PhraseSource& phrases);
// The father or the mother reached a graduate degree.
bool ParentHasAdvancedDegree(const PhraseSource& phrases);
// False only when both parents' rows are outside the country or unknown.
bool ParentEducationKnown(const PhraseSource& phrases);
