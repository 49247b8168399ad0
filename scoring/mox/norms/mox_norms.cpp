/*
 * Builds the MOX-III norm store with every fixed grid set MISSING, while vector tables start
 * empty. CreateMoxNorms gives null rather than throwing when memory fails.
 */
#include "mox/norms/mox_norms.h"

#include <new>

MoxNorms::MoxNorms() {
  FillMissing(indexPairSigs);
  FillMissing(indexPairFreqs);
  FillMissing(primaryPairSigs);
  FillMissing(combinedPairSigs);
  FillMissing(predictedIndexes);
  FillMissing(predictedSigs);
  FillMissing(simpleSigs);
  FillMissing(predictedCuts);
  FillMissing(simpleCuts);
  FillMissing(primarySems);
  FillMissing(indexSems);
}

std::unique_ptr<MoxNorms> CreateMoxNorms() { return std::unique_ptr<MoxNorms>(new (std::nothrow) MoxNorms()); }
