#pragma once

#include <cstdint>
#include <memory>

#include "norms/load_progress.h"
#include "norms/norm_load_result.h"
#include "norms/norms_directory.h"

// The course both batteries' loaders take: report the title and the number of
// steps, put a new empty store (from `create`) in place of `store`, remember
// the folder, run the steps in order with `readStep` (a step at a time, the
// progress hook after each), stop at the first step that fails and answer its
// code, report the end. kNormsOutOfMemory when no store can be had.
template <class Store, class Steps, class Create, class ReadStep>
NormLoadResult LoadNormStore(const char* title, const char* folder, const Steps& steps, std::unique_ptr<Store>& store,
                             Create create, ReadStep readStep) {
  ReportLoadProgress(title, static_cast<int32_t>(steps.size()));
  // The earlier store goes first, so its memory is free for the new one.
  store.reset();
  store = create();
  NormLoadResult result = store ? kNormsLoaded : kNormsOutOfMemory;
  if (store) {
    SetNormsDirectory(folder);
    for (const auto& step : steps) {
      result = readStep(step, *store);
      if (result != kNormsLoaded) break;
      ReportLoadProgress();
    }
  }
  ReportLoadProgress();
  return result;
}
