#pragma once

#include <QStringList>

#include "zant_narrative_state.h"

// How the Client report weighs the ZANT-III scores, from the same decisions
// the interpretation takes (FillZantReadings): a score is told as an estimate
// where the library computed it without all of its usual subtests, and as too
// uneven to describe the skills on its own where the interpretation does not
// read it as one score because its parts lie far apart. The lists name the
// scores as the report speaks to the client: "your Verbal IQ".

// The Verbal IQ or Performance IQ present and not read as one score because
// its parts are uneven: an index of it with every subtest apart from their
// mean, or its two indexes rarely far apart. One that fails its check only
// because subtests were not given is not uneven.
bool ScaleUneven(const ZantNarrativeState& state, bool verbal);

// The FSIQ's check fails for uneven parts: the two IQs rarely far apart, or
// an IQ uneven. Otherwise it fails because subtests were not given.
bool FullScaleUneven(const ZantNarrativeState& state);

// The IQs computed without all of their usual subtests (prorated, or with
// Object Assembly in place of a subtest not given), and the FSIQ with them.
QStringList EstimatedScores(const ZantNarrativeState& state);

// The IQs present and uneven.
QStringList UnevenScales(const ZantNarrativeState& state);

// The indexes computed but not read as one score (every subtest apart from
// their mean), in the order VCI, POI, WMI, PSI.
QStringList UnevenIndexes(const ZantNarrativeState& state);
