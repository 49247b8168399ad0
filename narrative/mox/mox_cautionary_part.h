#pragma once

#include <QStringList>

#include "narrative_context.h"

// The cautionary part of the MOX-III interpretation: "mox7000", then a
// paragraph for each testing condition noted that may have affected the
// scores (vision, hearing, English, motor skills; speech, expressive and
// receptive language; affect) and for the language background the history
// records (a dominant language other than English, schooling outside the
// country), or MOX7001 when none of these was noted. What it cautions about
// goes into the MOX-III state for the summary. A statement that fails shows
// "Error in WriteCautionaryPart function in modMoxdInterp" and the part goes on
// with the next one. Always true.
bool WriteCautionaryPart(NarrativeContext& context);

// Every key the part can append, in its order.
QStringList CautionaryKeys();
