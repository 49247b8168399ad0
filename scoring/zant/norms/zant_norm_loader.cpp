/*
 * Connects the generic norm-store loader to the ZANT files: LoadNormStore reads kZantNormFiles
 * into the global store, and UnloadZantNorms resets that store.
 */
#include "zant/norms/zant_norm_loader.h"

#include "norms/norm_store_loading.h"
#include "state/library_state.h"
#include "zant/norms/zant_norm_readers.h"

NormLoadResult LoadZantNorms(const char* folder) {
  return LoadNormStore("Loading ZANT Normative Data", folder, kZantNormFiles, GlobalState().zantNorms, CreateZantNorms,
                       [](const ZantNormFile& file, ZantNorms& norms) {
                         return ReadZantNormFile(file, MakeNormsFilePath(file.name), norms);
                       });
}

void UnloadZantNorms() { GlobalState().zantNorms.reset(); }
