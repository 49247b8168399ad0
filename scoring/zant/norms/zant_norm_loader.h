#pragma once

#include "norms/norm_load_result.h"

// Reads the 33 ZANT-III norm files of `folder` (a path ending in a separator,
// to which each file name is appended as it stands) into a new store that
// replaces any earlier one. Stops at the first file that fails and answers its
// code; the tables read until then stay usable.
NormLoadResult LoadZantNorms(const char* folder);

// Releases the store; every lookup then answers MISSING.
void UnloadZantNorms();
