/*
 * Answers whether the FSIQ is given uninterpreted from the ZANT-III part's saved FSIQ and
 * interpretability when that part is in the report, else from an IndexChecks over the library
 * scores.
 */
#include "fsiq_not_interpreted.h"

#include "fsiq_interpretability.h"
#include "index_checks.h"
#include "zant_numbers.h"

bool LibraryFsiqNotInterpreted(const NarrativeSources& sources) {
  const IndexChecks checks(sources.scores, sources.options.zantCompositeDiff);
  return FsiqReportedNotInterpreted(WholeScore(sources.scores.text("GetZantCompositeIQIndex", {zant::FSIQ})),
                                    checks.CheckFSIQ());
}

bool FsiqNotInterpreted(const PassInputs& in) {
  const ZantNarrativeState& zant = in.states.zant;
  if (zant.partOfReport) return FsiqReportedNotInterpreted(zant.FSIQ, zant.FSIQInterpretable);
  return LibraryFsiqNotInterpreted(in.sources);
}
