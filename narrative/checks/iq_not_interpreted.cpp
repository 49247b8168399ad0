/*
 * Decides whether a ZANT-III IQ is given but not interpreted. When the ZANT-III part is in the
 * report, its stored state decides; otherwise IndexChecks rebuilds the check from the library's
 * scores. The Full Scale IQ goes through FsiqReportedNotInterpreted, and the Verbal and
 * Performance IQs through ScaleNotInterpreted.
 */
#include "iq_not_interpreted.h"

#include "fsiq_interpretability.h"
#include "index_checks.h"
#include "zant_numbers.h"

namespace {

// A scale IQ that exists but whose parts do not allow reading it as one score.
bool ScaleNotInterpreted(double iq, bool usable) { return iq > 0 && !usable; }

}  // namespace

bool LibraryIqNotInterpreted(const NarrativeSources& sources, int composite) {
  const IndexChecks checks(sources.scores, sources.options.zantCompositeDiff);
  const double iq = WholeScore(sources.scores.text("GetZantCompositeIQIndex", {composite}));
  switch (composite) {
    case zant::FSIQ: return FsiqReportedNotInterpreted(iq, checks.CheckFSIQ());
    case zant::VIQ: return ScaleNotInterpreted(iq, checks.CheckVIQComponents());
    case zant::PIQ: return ScaleNotInterpreted(iq, checks.CheckPIQComponents());
    default: return false;
  }
}

bool IqNotInterpreted(const PassInputs& in, int composite) {
  const ZantNarrativeState& zant = in.states.zant;
  // Without the ZANT-III part, its state fields are ignored entirely, and only the library's
  // scores decide.
  if (!zant.partOfReport) return LibraryIqNotInterpreted(in.sources, composite);
  switch (composite) {
    case zant::FSIQ: return FsiqReportedNotInterpreted(zant.FSIQ, zant.FSIQInterpretable);
    case zant::VIQ: return ScaleNotInterpreted(zant.VIQ, zant.VIQUsable);
    case zant::PIQ: return ScaleNotInterpreted(zant.PIQ, zant.PIQUsable);
    // Indexes and any other number never count as an IQ given without interpretation.
    default: return false;
  }
}
