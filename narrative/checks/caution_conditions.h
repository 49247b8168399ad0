#pragma once

#include "caution_words.h"

class PhraseSource;

// The conditions of a report's cautions as the history answers give them:
// the caution tests of the session (vision, motor, English, hearing), the
// problems ticked (speech, expressive and receptive language, affect), and
// the language background the history records. An answer the build could not
// read counts as not recorded, and the others still count. A part that must
// tell its own failures reads the same answers itself.
CautionConditions ReadCautionConditions(const PhraseSource& phrases);
