#pragma once

#include <QStringList>

#include "mox_narrative_state.h"
#include "paragraph_sink.h"

// The ability score against Immediate and against General Memory: the two
// states (1 equal, 2 ability higher, 3 ability lower) and the nine rules that
// write the state pair's paragraph, MOX2200 to MOX2280.

// Sets IQvsIMMState and IQvsGMState. A state that reads a score or a critical
// value the library did not give, or that no line of its table fits, is 0
// (not determined).
void SetAbilityMemoryStates(MoxNarrativeState& state);

// With an ability score above 0: each pair's trace label, the paragraph of the
// pair that holds (a state of 0 writes none) and a blank line; nothing without
// an ability score.
void WriteAbilityMemoryRules(const MoxNarrativeState& state, ParagraphSink& sink);

// The nine keys, in rule order.
QStringList AbilityMemoryRuleKeys();
