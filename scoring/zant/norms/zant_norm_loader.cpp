#include "zant/norms/zant_norm_loader.h"

#include "norms/load_progress.h"
#include "norms/norms_directory.h"
#include "state/library_state.h"
#include "zant/norms/zant_norm_readers.h"

namespace {

NormLoadResult ReadAllFiles(ZantNorms& norms) {
  for (const ZantNormFile& file : kZantNormFiles) {
    const NormLoadResult result = ReadZantNormFile(file, MakeNormsFilePath(file.name), norms);
    if (result != kNormsLoaded) return result;
    ReportLoadProgress();
  }
  return kNormsLoaded;
}

}  // namespace

NormLoadResult LoadZantNorms(const char* folder) {
  ReportLoadProgress("Loading ZANT Normative Data", kZantNormFileCount);
  std::unique_ptr<ZantNorms>& store = GlobalState().zantNorms;
  // The earlier store goes first, so its memory is free for the new one.
  store.reset();
  store = CreateZantNorms();
  NormLoadResult result = kNormsOutOfMemory;
  if (store) {
    SetNormsDirectory(folder);
    result = ReadAllFiles(*store);
  }
  ReportLoadProgress();
  return result;
}

void UnloadZantNorms() { GlobalState().zantNorms.reset(); }
