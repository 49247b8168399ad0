#pragma once

#include <cmath>
#include <vector>

#include "mox_ability_memory.h"
#include "mox_rule.h"

// The comparisons that several MOX-III rules share, each with the values it
// reads. A difference reaches its critical value when it is at least as large.
namespace mox_rules {

using enum MoxValue;

// Spatial Span against Letter-Number Sequencing.
inline const std::vector<MoxValue> kSpans = {SpatialSpan, LNS, CritSSLNS};
inline bool SpansEqual(const MoxRuleInputs& v) { return std::abs(v(SpatialSpan) - v(LNS)) < v(CritSSLNS); }
inline bool SpatialSpanHigher(const MoxRuleInputs& v) { return v(SpatialSpan) - v(LNS) >= v(CritSSLNS); }
inline bool LettersHigher(const MoxRuleInputs& v) { return v(LNS) - v(SpatialSpan) >= v(CritSSLNS); }
// Spatial Span not significantly above LNS (LNS may be far above it), and the reverse.
inline bool NoSpatialSpanStrength(const MoxRuleInputs& v) { return v(SpatialSpan) - v(LNS) < v(CritSSLNS); }
inline bool NoLettersStrength(const MoxRuleInputs& v) { return v(LNS) - v(SpatialSpan) < v(CritSSLNS); }

// The ability score against the Working Memory index, as the scoring library
// compares them (mox_ability_memory.h); the comparison is missing without an
// ability score.
inline bool AbilityAboveWM(const MoxRuleInputs& v) { return v.comparison(IQvsWM) == AbilityMemoryState::AbilityHigher; }
inline bool AbilityEqualsWM(const MoxRuleInputs& v) { return v.comparison(IQvsWM) == AbilityMemoryState::Equal; }
inline bool AbilityBelowWM(const MoxRuleInputs& v) { return v.comparison(IQvsWM) == AbilityMemoryState::AbilityLower; }
// The ability score is an IQ the report does not interpret; the report has the ZANT-III part.
inline bool AbilityUninterpreted(const MoxRuleInputs& v) { return v(AbilityScoreNotInterpreted) == 1; }
inline bool WithZantPart(const MoxRuleInputs& v) { return v(ZantPartInReport) == 1; }

// Auditory Immediate against Visual Immediate. The rules that compare them
// also read the scatter of their subtests.
inline const std::vector<MoxValue> kImmediatePair = {AI, VI, CritAIVI};
inline const std::vector<MoxValue> kImmediateScatter = {LM1, VPA1, CritLM1VPA1, Faces1, FamPic1, CritFaces1FamPic1};
inline bool AuditoryImmediateHigher(const MoxRuleInputs& v) { return v(AI) - v(VI) >= v(CritAIVI); }
inline bool VisualImmediateHigher(const MoxRuleInputs& v) { return v(VI) - v(AI) >= v(CritAIVI); }
inline bool ImmediateEqual(const MoxRuleInputs& v) { return std::abs(v(VI) - v(AI)) < v(CritAIVI); }

// Auditory Delayed against Visual Delayed, and the scatter of their subtests.
inline const std::vector<MoxValue> kDelayedPair = {AD, VD, CritADVD};
inline const std::vector<MoxValue> kDelayedScatter = {LM2,    VPA2,    AudRec,  CritLM2VPA2,      CritAudRecLM2,
                                                      CritAudRecVPA2, Faces2, FamPic2, CritFaces2FamPic2};
inline bool AuditoryDelayedHigher(const MoxRuleInputs& v) { return v(AD) - v(VD) >= v(CritADVD); }
inline bool VisualDelayedHigher(const MoxRuleInputs& v) { return v(VD) - v(AD) >= v(CritADVD); }
inline bool DelayedEqual(const MoxRuleInputs& v) { return std::abs(v(VD) - v(AD)) < v(CritADVD); }

// Recognition of the heard material after the delay against its free recall
// (ARD - AD). An advantage for recognition of 8 points or more is read as a
// difficulty with retrieval only when it is uncommon: the base-rate database
// finds it in 10 % of the standardization sample or fewer (-1: not read). The
// retention and retrieval sections both judge it so, from these functions.
inline constexpr double kRecognitionAdvantageFrom = 8;
inline constexpr double kMarkedRecognitionAdvantageFrom = 25;
inline const std::vector<MoxValue> kRecognitionAndRecall = {ARD, AD};
inline double RecognitionAdvantage(const MoxRuleInputs& v) { return v(ARD) - v(AD); }
inline bool UncommonRecognitionAdvantage(const MoxNarrativeState& s) {
  return s.BaseRateARDgtAD >= 0 && s.BaseRateARDgtAD <= 10;
}
inline bool CommonRecognitionAdvantage(const MoxNarrativeState& s) { return s.BaseRateARDgtAD > 10; }
// The rule, holding only when its base rate is as asked besides.
inline MoxStep WithRecognitionBaseRate(MoxStep rule, bool (*baseRate)(const MoxNarrativeState&)) {
  rule.given = [inputs = rule.inputs, baseRate](const MoxNarrativeState& s) {
    return AllGiven(s, inputs) && baseRate(s);
  };
  return rule;
}

}  // namespace mox_rules
