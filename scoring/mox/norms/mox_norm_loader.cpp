/*
 * Loads the MOX-III norms by giving LoadNormStore the step list, the GlobalState store slot and
 * CreateMoxNorms, each step reading its own file; unloading resets that slot.
 */
#include "mox/norms/mox_norm_loader.h"

#include "mox/norms/mox_norm_readers.h"
#include "norms/norm_store_loading.h"
#include "state/library_state.h"

NormLoadResult LoadMoxNorms(const char* folder) {
  return LoadNormStore("Loading MOX Normative Data", folder, kMoxNormSteps, GlobalState().moxNorms, CreateMoxNorms,
                       [](const MoxNormStep& step, MoxNorms& norms) {
                         return ReadMoxNormFile(step, MakeNormsFilePath(MoxNormStepFileName(step)), norms);
                       });
}

void UnloadMoxNorms() { GlobalState().moxNorms.reset(); }
