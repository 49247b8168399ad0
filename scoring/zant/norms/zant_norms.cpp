/*
 * The constructor sets every grid to MISSING and leaves the per-slot and per-composite vectors
 * empty; CreateZantNorms returns null instead of throwing when allocation fails.
 */
#include "zant/norms/zant_norms.h"

#include <new>

ZantNorms::ZantNorms() {
  FillMissing(subtestSems);
  FillMissing(compositeSems);
  FillMissing(scatterFreqs);
  FillMissing(meanDiffs);
  FillMissing(digitSymbolCuts);
  FillMissing(compositeDiffSigs);
  FillMissing(compositeDiffFreqs);
  FillMissing(subtestPairSigs);
  FillMissing(spanFreqs);
  FillMissing(spanDiffFreqs);
}

std::unique_ptr<ZantNorms> CreateZantNorms() { return std::unique_ptr<ZantNorms>(new (std::nothrow) ZantNorms()); }
