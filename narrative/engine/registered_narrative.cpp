/*
 * Builds the registry that ties the narrative's writer hooks and token passes to their
 * implementations, and hands out one shared instance of it. The registry is made on the first call
 * to RegisteredNarrative through a function-local static, so every later call returns the same
 * object. Passes are held as addresses of the objects their accessor functions return by
 * reference.
 */
#include "background_pass.h"
#include "case_info_pass.h"
#include "client_report.h"
#include "clinical_review.h"
#include "composite_classification.h"
#include "index_checks.h"
#include "introduction_writers.h"
#include "mox_report.h"
#include "mox_token_pass.h"
#include "narrative_registry.h"
#include "score_pass.h"
#include "zant_report.h"
#include "zant_token_pass.h"

namespace {

NarrativeRegistry MakeRegistry() {
  NarrativeRegistry registry;
  // Writers: the introduction writers and the Client writer go into
  // registry.writers as their work lands.
  registry.writers.zantReport = WriteZANTReport;
  // The FSIQ check and the VIQ range text each build a fresh IndexChecks from the scores and the
  // composite-difference option in the pass inputs.
  registry.writers.checkFSIQ = [](const PassInputs& in) {
    return IndexChecks(in.sources.scores, in.sources.options.zantCompositeDiff).CheckFSIQ();
  };
  registry.writers.compositeClassification = [](int score) { return CompositeClassification(score); };
  registry.writers.viqRangeText = [](const PassInputs& in) {
    return IndexChecks(in.sources.scores, in.sources.options.zantCompositeDiff).GetVIQRangeText();
  };
  registry.writers.moxReport = WriteMoxReport;
  registry.writers.clinicalReview = WriteClinicalReview;
  registry.writers.introductionReferral = WriteIntroductionReferral;
  registry.writers.introductionBackground = [](NarrativeContext& context) { WriteIntroductionBackground(context); };
  registry.writers.introductionTestSession = [](NarrativeContext& context) { WriteIntroduction_TestSession(context); };
  registry.writers.clientReport = [](NarrativeContext& context) { WriteClientReport(context); };
  registry.passes.background = &BackgroundPass();
  registry.passes.caseInfo = &CaseInfoPass();
  registry.passes.scores = &ScorePass();
  registry.passes.zant = &ZantTokenPass();
  registry.passes.mox = &MoxPass();
  return registry;
}

}  // namespace

const NarrativeRegistry& RegisteredNarrative() {
  // A function-local static is initialised once even if first calls race, so only one registry is
  // ever built.
  static const NarrativeRegistry registry = MakeRegistry();
  return registry;
}
