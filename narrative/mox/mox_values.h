#pragma once

#include <QString>

#include "mox_narrative_state.h"

// The field of the MOX-III state that holds a value the rules read.
double MoxNarrativeState::*MoxValueField(MoxValue value);

// The value's name as the rules write it ("AI", "CritSSLNS").
QString MoxValueName(MoxValue value);

// Stores a number read from the library, marking it missing when the library
// did not give it (the number then counts 0).
void SetMoxValue(MoxNarrativeState& state, MoxValue value, double number, bool given);
