// The ZANT-III norm loading exports: thin wrappers over the loader.
#include "kestrin32.h"
#include "zant/norms/zant_norm_loader.h"

extern "C" {

NormLoadResult LoadZantDataFiles(const char* folder) { return LoadZantNorms(folder); }

void UnloadZantDataFiles(void) { UnloadZantNorms(); }

}  // extern "C"
