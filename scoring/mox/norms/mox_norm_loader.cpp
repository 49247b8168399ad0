#include "mox/norms/mox_norm_loader.h"

#include "mox/norms/mox_norm_readers.h"
#include "norms/load_progress.h"
#include "norms/norms_directory.h"
#include "state/library_state.h"

namespace {

NormLoadResult RunAllSteps(MoxNorms& norms) {
  for (const MoxNormStep& step : kMoxNormSteps) {
    const NormLoadResult result = ReadMoxNormFile(step, MakeNormsFilePath(MoxNormStepFileName(step)), norms);
    if (result != kNormsLoaded) return result;
    ReportLoadProgress();
  }
  return kNormsLoaded;
}

}  // namespace

NormLoadResult LoadMoxNorms(const char* folder) {
  ReportLoadProgress("Loading MOX Normative Data", kMoxNormStepCount);
  std::unique_ptr<MoxNorms>& store = GlobalState().moxNorms;
  // The earlier store goes first, so its memory is free for the new one.
  store.reset();
  store = CreateMoxNorms();
  NormLoadResult result = kNormsOutOfMemory;
  if (store) {
    SetNormsDirectory(folder);
    result = RunAllSteps(*store);
  }
  ReportLoadProgress();
  return result;
}

void UnloadMoxNorms() { GlobalState().moxNorms.reset(); }
