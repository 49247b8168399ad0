#pragma once

#include <memory>
#include <string>

#include "case/case_record.h"
#include "mox/mox_test_record.h"
#include "mox/norms/mox_norms.h"
#include "zant/norms/zant_norms.h"
#include "zant/zant_test_record.h"

// The norm folder of the loader that runs, shared by both loaders.
struct NormsDirectory {
  std::string folder;
  bool refused = false;  // the folder text was too long to be kept
};

// Everything the library holds between calls. A plain object, so tests can
// work on a fresh one; the exported functions all share the one instance.
struct LibraryState {
  CaseRecord caseRecord;
  ZantTestRecord zant;
  MoxTestRecord mox;
  NormsDirectory normsDirectory;
  // Absent until LoadZantDataFiles runs, and again after UnloadZantDataFiles.
  std::unique_ptr<ZantNorms> zantNorms;
  // Absent until LoadMoxDataFiles runs, and again after UnloadMoxDataFiles.
  std::unique_ptr<MoxNorms> moxNorms;
};

// The instance behind the exported interface, built when the library is loaded.
// Inline, since every getter reaches the records and norms through it many times.
inline LibraryState& GlobalState() {
  static LibraryState state;
  return state;
}
