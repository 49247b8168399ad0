#pragma once

#include "narrative_context.h"
#include "narrative_passes.h"

// The writers and token passes that the program's reports use. Work that
// brings a writer or a pass registers it in RegisteredNarrative()
// (registered_narrative.cpp).
struct NarrativeRegistry {
  NarrativeWriters writers;
  NarrativePasses passes;
};

const NarrativeRegistry& RegisteredNarrative();
