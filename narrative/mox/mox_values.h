#pragma once

#include <QString>

#include "mox_narrative_state.h"

// The field of the MOX-III state that holds a number the rules read. A
// comparison of the ability score with memory is no number: std::logic_error.
double MoxNarrativeState::*MoxValueField(MoxValue value);

// The state of a comparison of the ability score with memory (IQvsWM,
// IQvsIMM, IQvsGM); for any other value std::logic_error.
AbilityMemoryState MoxComparison(const MoxNarrativeState& state, MoxValue comparison);

// The value's name as the rules write it ("AI", "CritSSLNS").
QString MoxValueName(MoxValue value);

// Stores a number read from the library, marking it missing when the library
// did not give it (the number then counts 0). A comparison of the ability
// score with memory can only be marked missing (not compared) here.
void SetMoxValue(MoxNarrativeState& state, MoxValue value, double number, bool given);

// Stores a comparison of the ability score with memory, missing when it was
// not made.
void SetMoxComparison(MoxNarrativeState& state, MoxValue comparison, AbilityMemoryState result);
