#pragma once

// Fixtures of the MOX-III interpretation's tests (included by tests only).

#include "mox_narrative_state.h"

// The age group the tests' clients are scored at.
inline constexpr int kMoxTestAgeGroup = 5;

// A state in which every score is average and every pair of scores agrees:
// indexes 100, scaled scores 10, learning and retention percentiles 50,
// critical values of 3.5 for subtest pairs, 12.6 and 13 for the index pairs.
// Every value is given but the ability-memory comparisons: there is no
// ability score.
inline MoxNarrativeState AverageMoxState() {
  MoxNarrativeState s;
  s.missing.reset();
  s.AI = s.VI = s.IMM = s.AD = s.VD = s.ARD = s.GM = s.WM = 100;
  s.LM1 = s.Faces1 = s.VPA1 = s.FamPic1 = s.LNS = s.SpatialSpan = 10;
  s.LM2 = s.Faces2 = s.VPA2 = s.FamPic2 = s.AudRec = 10;
  s.AbilityName = "NONE";
  s.STLPercentile = s.LSPercentile = 50;
  s.STLPercentileText = s.LSPercentileText = "50";
  s.RetentionPercentile = s.FacesRetentionPercentile = s.FamPicRetentionPercentile = 50;
  s.CritAIVI = 12.6;
  s.CritADVD = 13;
  s.CritSSLNS = s.CritLM1VPA1 = s.CritFaces1FamPic1 = s.CritLM2VPA2 = s.CritFaces2FamPic2 = 3.5;
  s.CritAudRecLM2 = s.CritAudRecVPA2 = 3.5;
  for (MoxValue comparison : {MoxValue::IQvsWM, MoxValue::IQvsIMM, MoxValue::IQvsGM}) {
    s.missing.set(static_cast<std::size_t>(comparison));
  }
  return s;
}

// The state with an ability score of 100 compared with memory: each
// comparison's state (1 equal, 2 ability higher, 3 ability lower).
inline MoxNarrativeState WithAbility(MoxNarrativeState s, int wm, int imm, int gm) {
  s.AbilityName = "FSIQ";
  s.AbilityScore = 100;
  s.IQvsWMState = static_cast<AbilityMemoryState>(wm);
  s.IQvsIMMState = static_cast<AbilityMemoryState>(imm);
  s.IQvsGMState = static_cast<AbilityMemoryState>(gm);
  for (MoxValue comparison : {MoxValue::IQvsWM, MoxValue::IQvsIMM, MoxValue::IQvsGM}) {
    s.missing.reset(static_cast<std::size_t>(comparison));
  }
  return s;
}
