#pragma once

#include "mox_narrative_state.h"
#include "zant_narrative_state.h"

// The interpretations' results, made fresh for every report, so that no report
// shows a value of an earlier report or client.
struct NarrativeStates {
  ZantNarrativeState zant;
  MoxNarrativeState mox;
};
