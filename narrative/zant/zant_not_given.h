#pragma once

#include <QString>

struct ZantNarrativeState;

// The subtests of a composite (the library's number) that have no score, as a
// sentence lists them: "Comprehension", "Similarities and Information". A
// core subtest that a supplementary one stood in for is not counted: Digit
// Span when Letter-Number Sequencing was given, Digit Symbol-Coding when
// Symbol Search was. The FSIQ counts those of the IQs that could not be
// computed: an IQ prorated without a subtest did not keep the FSIQ out.
QString SubtestsNotGiven(const ZantNarrativeState& state, int composite);
