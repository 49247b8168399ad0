#pragma once

#include "norms/norm_load_result.h"

// Reads the 67 MOX-III norm files of `folder` (a path ending in a separator,
// to which each file name is appended as it stands) in 69 steps into a new
// store that replaces any earlier one. Stops at the first step that fails and
// answers its code; the tables read until then stay usable.
NormLoadResult LoadMoxNorms(const char* folder);

// Releases the store; every lookup then answers MISSING.
void UnloadMoxNorms();
