#include "sample_case.h"

#include "background_pass.h"
#include "case_info_pass.h"
#include "composite_classification.h"
#include "score_pass.h"

SampleCase::SampleCase() : clock_(QDate(2024, 3, 7)) {
  scores_.setText("GetCaseFirstName", {}, "Jane")
      .setText("GetCaseMiddleInitial", {}, "Q")
      .setText("GetCaseLastName", {}, "Sample")
      .setText("GetCaseFullName", {}, "Jane Q. Sample")
      .setText("GetCaseID", {}, "S-0042")
      .setText("GetCaseSex", {}, "Female")
      .setNumber("GetCaseSexValue", {}, 0)
      .setText("GetCaseDateOfBirth", {}, "6/14/1979")
      .setText("GetCaseExaminer", {}, "Dana Whitfield")
      .setText("GetCaseExaminerTitle", {}, "Licensed Psychologist")
      .setText("GetZantDateOfTest", {}, "2/26/2024")
      .setText("GetMoxDateOfTest", {}, "2/28/2024")
      .setText("GetZantAge", {}, "44 years, 8 months, 12 days")
      .setText("GetMoxAge", {}, "44 years, 8 months, 14 days");
  // ZANT-III composites VIQ, PIQ, FSIQ, VCI, POI, WMI, PSI; MOX-III indexes.
  const int composites[] = {104, 96, 100, 108, 99, 103, 95};
  for (int composite = 0; composite < 7; ++composite) {
    scores_.setText("GetZantCompositeIQIndex", {composite}, QString::number(composites[composite]));
  }
  scores_.setText("GetMoxPrimaryIndex", {2}, "91").setText("GetMoxPrimaryIndex", {6}, "88");
  scores_.setText("GetMoxPrimaryIndex", {7}, "102");
  phrases_.setText("GetReferralReasons", "vocational/rehabilitation/legal issues")
      .setText("GetTimeOfArrival", "on time")
      .setClientAge(44);

  sources_ = std::make_unique<NarrativeSources>(NarrativeSources{.scores = scores_,
                                                                 .phrases = phrases_,
                                                                 .selection = {.cancelled = false,
                                                                               .reportType = 0,
                                                                               .zant = true,
                                                                               .mox = true},
                                                                 .clock = clock_});

  registry_.passes = {.background = &BackgroundPass(), .caseInfo = &CaseInfoPass(), .scores = &ScorePass()};
  registry_.writers.compositeClassification = [](int score) { return CompositeClassification(score); };
  registry_.writers.checkFSIQ = [](const PassInputs&) { return 1; };
  registry_.writers.indexPattern = [](const PassInputs&) { return 6; };
  registry_.writers.viqRangeText = [](const PassInputs&) { return CompositeClassification(104); };
  // The introduction's last writer runs before the summary: here it fills what
  // the interpretations would.
  registry_.writers.introductionTestSession = [](NarrativeContext& context) {
    ZantNarrativeState& zant = context.states.zant;
    zant.FSIQ = 100, zant.VIQ = 104, zant.PIQ = 96, zant.VCI = 108, zant.POI = 99;
    zant.ClassFSIQ = CompositeClassification(100);
    zant.ClassVCI = CompositeClassification(108);
    zant.ClassPOI = CompositeClassification(99);
    zant.PScoreClass = CompositeClassification(96);
    zant.VIQUsable = zant.PIQUsable = zant.VCIUsable = zant.POIUsable = true;
    MoxNarrativeState& mox = context.states.mox;
    mox.WM = 102, mox.IMM = 91, mox.GM = 88;
    mox.AbilityName = "FSIQ", mox.AbilityScore = 100, mox.GMBaseRate = "10";
    mox.IQvsIMMState = 1, mox.IQvsGMState = 2;
  };
}
