#include "mox_comparisons.h"
#include "mox_rule_sections.h"

using namespace mox;

namespace {

// Differences of the visual index over the auditory one (and the reverse).
double VisualOverAuditoryImmediate(const MoxRuleInputs& v) { return v(VI) - v(AI); }
double VisualOverAuditoryDelayed(const MoxRuleInputs& v) { return v(VD) - v(AD); }
double AuditoryOverVisualImmediate(const MoxRuleInputs& v) { return v(AI) - v(VI); }
double AuditoryOverVisualDelayed(const MoxRuleInputs& v) { return v(AD) - v(VD); }

bool ImmediateHalf(double d, const MoxRuleInputs& v) { return HalfOfCritical(d, v(CritAIVI)); }
bool ImmediateLow(double d, const MoxRuleInputs& v) { return BelowHalfOfCritical(d, v(CritAIVI)); }
bool DelayedHalf(double d, const MoxRuleInputs& v) { return HalfOfCritical(d, v(CritADVD)); }
bool DelayedLow(double d, const MoxRuleInputs& v) { return BelowHalfOfCritical(d, v(CritADVD)); }

MoxStep Labelled(const char* label) { return Label(QStringLiteral("** ") + QLatin1String(label)); }

}  // namespace

// Section 4: whether a strength for seen or for heard material holds across
// immediate memory, delayed memory and working memory. A strength is a
// difference that reaches its critical value; "half" is one from half the
// critical value to one point short of it, "low" one below half.
const std::vector<MoxStep>& ModalitySpecificMemoryRules() {
  static const std::vector<MoxStep> rules = [] {
    // Every rule reads both index pairs and both spans.
    const std::vector<MoxValue> kAll = Inputs({{AI, VI, CritAIVI}, {AD, VD, CritADVD}, {SpatialSpan, LNS, CritSSLNS}});
    return std::vector<MoxStep>{
      Label("**Print introduction for section 4-modality specific memory (4000)"),
      Always("MOX4000"),
      Labelled("VI & VD strength, wm strength (4005)"),
      Rule("MOX4005", kAll, [](auto& v) { return VisualImmediateHigher(v) && VisualDelayedHigher(v) && SpatialSpanHigher(v); }),
      Labelled("VI & VD strength, no wm strength (4006)"),
      Rule("MOX4006", kAll, [](auto& v) { return VisualImmediateHigher(v) && VisualDelayedHigher(v) && NoSpatialSpanStrength(v); }),
      Labelled("VD strength w/VI>AI & SP strength (4010)"),
      Rule("MOX4010", kAll, [](auto& v) { return ImmediateHalf(VisualOverAuditoryImmediate(v), v) && VisualDelayedHigher(v) && SpatialSpanHigher(v); }),
      Labelled("VD strength w/VI<=AI & SP strength (4011)"),
      Rule("MOX4011", kAll, [](auto& v) { return ImmediateLow(VisualOverAuditoryImmediate(v), v) && VisualDelayedHigher(v) && SpatialSpanHigher(v); }),
      Labelled("VD strength, VI>AI & no wm strength (4012)"),
      Rule("MOX4012", kAll, [](auto& v) { return ImmediateHalf(VisualOverAuditoryImmediate(v), v) && VisualDelayedHigher(v) && NoSpatialSpanStrength(v); }),
      Labelled("VD strength, VI<=AI & no wm strength (4013)"),
      Rule("MOX4013", kAll, [](auto& v) { return ImmediateLow(VisualOverAuditoryImmediate(v), v) && VisualDelayedHigher(v) && NoSpatialSpanStrength(v); }),
      Labelled("VI strength w/VD>AD & SP strength (4015)"),
      Rule("MOX4015", kAll, [](auto& v) { return VisualImmediateHigher(v) && DelayedHalf(VisualOverAuditoryDelayed(v), v) && SpatialSpanHigher(v); }),
      Labelled("VI strength w/VD<AD & SP strength (4016)"),
      Rule("MOX4016", kAll, [](auto& v) { return VisualImmediateHigher(v) && DelayedLow(VisualOverAuditoryDelayed(v), v) && SpatialSpanHigher(v); }),
      Labelled("VI strength, VD>AD & no wm strength (4017)"),
      Rule("MOX4017", kAll, [](auto& v) { return VisualImmediateHigher(v) && DelayedHalf(VisualOverAuditoryDelayed(v), v) && NoSpatialSpanStrength(v); }),
      Labelled("VI strength, VD<=AD & no wm strength (4018)"),
      Rule("MOX4018", kAll, [](auto& v) { return VisualImmediateHigher(v) && DelayedLow(VisualOverAuditoryDelayed(v), v) && NoSpatialSpanStrength(v); }),
      Labelled("NO V OR A strengths & no wm strength (4020)"),
      Rule("MOX4020", kAll, [](auto& v) { return ImmediateEqual(v) && DelayedEqual(v) && SpansEqual(v); }),
      Labelled("NO V OR A strengths & SS strength (4021)"),
      Rule("MOX4021", kAll, [](auto& v) { return ImmediateEqual(v) && DelayedEqual(v) && SpatialSpanHigher(v); }),
      Labelled("NO V OR A strengths & LNS strength (4022)"),
      Rule("MOX4022", kAll, [](auto& v) { return ImmediateEqual(v) && DelayedEqual(v) && LettersHigher(v); }),
      Labelled("AI & AD strength, wm strength (4105)"),
      Rule("MOX4105", kAll, [](auto& v) { return AuditoryImmediateHigher(v) && AuditoryDelayedHigher(v) && LettersHigher(v); }),
      Labelled("AI & AD strength, no wm strength (4106)"),
      Rule("MOX4106", kAll, [](auto& v) { return AuditoryImmediateHigher(v) && AuditoryDelayedHigher(v) && NoLettersStrength(v); }),
      Labelled("AD strength w/AI>VI & LNSS strength (4110)"),
      Rule("MOX4110", kAll, [](auto& v) { return ImmediateHalf(AuditoryOverVisualImmediate(v), v) && AuditoryDelayedHigher(v) && LettersHigher(v); }),
      Labelled("AD strength w/AI<=VI & LNSS strength (4111)"),
      Rule("MOX4111", kAll, [](auto& v) { return ImmediateLow(AuditoryOverVisualImmediate(v), v) && AuditoryDelayedHigher(v) && LettersHigher(v); }),
      Labelled("AD strength w/AI>VI & no LNSS str (4112)"),
      Rule("MOX4112", kAll, [](auto& v) { return ImmediateHalf(AuditoryOverVisualImmediate(v), v) && AuditoryDelayedHigher(v) && NoLettersStrength(v); }),
      Labelled("AD strength w/AI<=VI & no LNSS stre (4113)"),
      Rule("MOX4113", kAll, [](auto& v) { return ImmediateLow(AuditoryOverVisualImmediate(v), v) && AuditoryDelayedHigher(v) && NoLettersStrength(v); }),
      Labelled("AI strength w/AD>VD & LNSS strength (4115)"),
      Rule("MOX4115", kAll, [](auto& v) { return AuditoryImmediateHigher(v) && DelayedHalf(AuditoryOverVisualDelayed(v), v) && LettersHigher(v); }),
      Labelled("AI strength w/AD<=VD & LNSS strength (4116)"),
      Rule("MOX4116", kAll, [](auto& v) { return AuditoryImmediateHigher(v) && DelayedLow(AuditoryOverVisualDelayed(v), v) && LettersHigher(v); }),
      Labelled("AI strength w/AD>VD & no LNSS str (4117)"),
      Rule("MOX4117", kAll, [](auto& v) { return AuditoryImmediateHigher(v) && DelayedHalf(AuditoryOverVisualDelayed(v), v) && NoLettersStrength(v); }),
      Labelled("AI strength w/AD<=VD & no LNSS stre (4118)"),
      Rule("MOX4118", kAll, [](auto& v) { return AuditoryImmediateHigher(v) && DelayedLow(AuditoryOverVisualDelayed(v), v) && NoLettersStrength(v); }),
      Blank(),
    };
  }();
  return rules;
}
