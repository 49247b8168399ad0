#include "mox_comparisons.h"
#include "mox_rule_sections.h"

using namespace mox_rules;

namespace {

using Test = bool (*)(const MoxRuleInputs&);

// Immediate memory: a strength is a difference that reaches the critical
// value; "half" one from half the critical value to one point short of it;
// "low" one below half, the other index higher by less than a strength (a
// significant difference the other way is that index's strength, never "not
// notably higher").
bool VisualImmediateHalf(const MoxRuleInputs& v) { return HalfOfCritical(v(VI) - v(AI), v(CritAIVI)); }
bool VisualImmediateLow(const MoxRuleInputs& v) {
  return BelowHalfOfCritical(v(VI) - v(AI), v(CritAIVI)) && !AuditoryImmediateHigher(v);
}
bool AuditoryImmediateHalf(const MoxRuleInputs& v) { return HalfOfCritical(v(AI) - v(VI), v(CritAIVI)); }
bool AuditoryImmediateLow(const MoxRuleInputs& v) {
  return BelowHalfOfCritical(v(AI) - v(VI), v(CritAIVI)) && !VisualImmediateHigher(v);
}
// Delayed memory, the same way.
bool VisualDelayedHalf(const MoxRuleInputs& v) { return HalfOfCritical(v(VD) - v(AD), v(CritADVD)); }
bool VisualDelayedLow(const MoxRuleInputs& v) {
  return BelowHalfOfCritical(v(VD) - v(AD), v(CritADVD)) && !AuditoryDelayedHigher(v);
}
bool AuditoryDelayedHalf(const MoxRuleInputs& v) { return HalfOfCritical(v(AD) - v(VD), v(CritADVD)); }
bool AuditoryDelayedLow(const MoxRuleInputs& v) {
  return BelowHalfOfCritical(v(AD) - v(VD), v(CritADVD)) && !VisualDelayedHigher(v);
}
// The spans, whatever they show: a strength that changes sides between
// immediate and delayed memory is described without them.
bool AnySpans(const MoxRuleInputs&) { return true; }

// A rule: its trace label (after "** "), its key, and what it asks of
// immediate memory, delayed memory and the two spans.
struct ModalityRule {
  const char* label;
  const char* key;
  Test immediate;
  Test delayed;
  Test spans;
};

constexpr ModalityRule kRules[] = {
    {"VI & VD strength, wm strength (4005)", "MOX4005", VisualImmediateHigher, VisualDelayedHigher, SpatialSpanHigher},
    {"VI & VD strength, no wm strength (4006)", "MOX4006", VisualImmediateHigher, VisualDelayedHigher,
     NoSpatialSpanStrength},
    {"VD strength w/VI>AI & SP strength (4010)", "MOX4010", VisualImmediateHalf, VisualDelayedHigher,
     SpatialSpanHigher},
    {"VD strength w/VI<=AI & SP strength (4011)", "MOX4011", VisualImmediateLow, VisualDelayedHigher,
     SpatialSpanHigher},
    {"VD strength, VI>AI & no wm strength (4012)", "MOX4012", VisualImmediateHalf, VisualDelayedHigher,
     NoSpatialSpanStrength},
    {"VD strength, VI<=AI & no wm strength (4013)", "MOX4013", VisualImmediateLow, VisualDelayedHigher,
     NoSpatialSpanStrength},
    {"VI strength w/VD>AD & SP strength (4015)", "MOX4015", VisualImmediateHigher, VisualDelayedHalf,
     SpatialSpanHigher},
    {"VI strength w/VD<AD & SP strength (4016)", "MOX4016", VisualImmediateHigher, VisualDelayedLow,
     SpatialSpanHigher},
    {"VI strength, VD>AD & no wm strength (4017)", "MOX4017", VisualImmediateHigher, VisualDelayedHalf,
     NoSpatialSpanStrength},
    {"VI strength, VD<=AD & no wm strength (4018)", "MOX4018", VisualImmediateHigher, VisualDelayedLow,
     NoSpatialSpanStrength},
    {"NO V OR A strengths & no wm strength (4020)", "MOX4020", ImmediateEqual, DelayedEqual, SpansEqual},
    {"NO V OR A strengths & SS strength (4021)", "MOX4021", ImmediateEqual, DelayedEqual, SpatialSpanHigher},
    {"NO V OR A strengths & LNS strength (4022)", "MOX4022", ImmediateEqual, DelayedEqual, LettersHigher},
    {"AI & AD strength, wm strength (4105)", "MOX4105", AuditoryImmediateHigher, AuditoryDelayedHigher,
     LettersHigher},
    {"AI & AD strength, no wm strength (4106)", "MOX4106", AuditoryImmediateHigher, AuditoryDelayedHigher,
     NoLettersStrength},
    {"AD strength w/AI>VI & LNSS strength (4110)", "MOX4110", AuditoryImmediateHalf, AuditoryDelayedHigher,
     LettersHigher},
    {"AD strength w/AI<=VI & LNSS strength (4111)", "MOX4111", AuditoryImmediateLow, AuditoryDelayedHigher,
     LettersHigher},
    {"AD strength w/AI>VI & no LNSS str (4112)", "MOX4112", AuditoryImmediateHalf, AuditoryDelayedHigher,
     NoLettersStrength},
    {"AD strength w/AI<=VI & no LNSS stre (4113)", "MOX4113", AuditoryImmediateLow, AuditoryDelayedHigher,
     NoLettersStrength},
    {"AI strength w/AD>VD & LNSS strength (4115)", "MOX4115", AuditoryImmediateHigher, AuditoryDelayedHalf,
     LettersHigher},
    {"AI strength w/AD<=VD & LNSS strength (4116)", "MOX4116", AuditoryImmediateHigher, AuditoryDelayedLow,
     LettersHigher},
    {"AI strength w/AD>VD & no LNSS str (4117)", "MOX4117", AuditoryImmediateHigher, AuditoryDelayedHalf,
     NoLettersStrength},
    {"AI strength w/AD<=VD & no LNSS stre (4118)", "MOX4118", AuditoryImmediateHigher, AuditoryDelayedLow,
     NoLettersStrength},
    {"AI strength & VD strength (4030)", "MOX4030", AuditoryImmediateHigher, VisualDelayedHigher, AnySpans},
    {"VI strength & AD strength (4031)", "MOX4031", VisualImmediateHigher, AuditoryDelayedHigher, AnySpans},
};

}  // namespace

// Section 4: whether a strength for seen or for heard material holds across
// immediate memory, delayed memory and working memory.
const std::vector<MoxStep>& ModalitySpecificMemoryRules() {
  static const std::vector<MoxStep> rules = [] {
    // Every rule reads both index pairs and both spans.
    const std::vector<MoxValue> all = Inputs({{AI, VI, CritAIVI}, {AD, VD, CritADVD}, {SpatialSpan, LNS, CritSSLNS}});
    std::vector<MoxStep> table = {
        Label("**Print introduction for section 4-modality specific memory (4000)"),
        Opening("MOX4000"),
    };
    for (const ModalityRule& rule : kRules) {
      table.push_back(Label(QStringLiteral("** ") + QLatin1String(rule.label)));
      table.push_back(Rule(rule.key, all, [rule](const MoxRuleInputs& v) {
        return rule.immediate(v) && rule.delayed(v) && rule.spans(v);
      }));
    }
    table.push_back(Blank());
    return table;
  }();
  return rules;
}
