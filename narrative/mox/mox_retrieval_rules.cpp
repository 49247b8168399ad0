#include "mox_comparisons.h"
#include "mox_rule_sections.h"

using namespace mox_rules;

namespace {

// d = ARD - AD: how much better the auditory material was recognized than recalled.
bool DifferenceIn(const MoxRuleInputs& in, double low, double high) {
  const double d = in(ARD)-in(AD);
  return low <= d && d <= high;
}

constexpr double kAny = 1e9;

// How common the recognition advantage is in the standardization sample (the
// directional base rate; -1 when the base-rate database did not give it). Only
// an uncommon one, 10 % or less, is read as a difficulty with retrieval.
bool Uncommon(const MoxNarrativeState& s) { return s.BaseRateARDgtAD >= 0 && s.BaseRateARDgtAD <= 10; }
bool Common(const MoxNarrativeState& s) { return s.BaseRateARDgtAD > 10; }

// A rule on ARD - AD that holds only with the base rate's condition.
MoxStep WithBaseRate(MoxStep rule, bool (*baseRate)(const MoxNarrativeState&)) {
  rule.given = [inputs = rule.inputs, baseRate](const MoxNarrativeState& s) { return AllGiven(s, inputs) && baseRate(s); };
  return rule;
}

}  // namespace

// Section 6: recognition against free recall of the auditory material.
const std::vector<MoxStep>& RetrievalRules() {
  static const std::vector<MoxStep> rules = [] {
    const std::vector<MoxValue> recall = {ARD, AD};
    return std::vector<MoxStep>{
        Label("**Print introduction for section 5-retention (6000)"),
        Opening("MOX6000"),
        Label("** AUDREC<AUD, mild, ARD-AD -19 to -8 (6005)"),
        Rule("MOX6005", recall, [](auto& in) { return DifferenceIn(in, -19, -8); }),
        Label("** AUDREC<AUD, sev, ARD-AD -20 or less (6010)"),
        Rule("MOX6010", recall, [](auto& in) { return DifferenceIn(in, -kAny, -20); }),
        Label("**Retrieval Deficit not apparent, ARD-AD -7 to 7 (6015)"),
        Rule("MOX6015", recall, [](auto& in) { return DifferenceIn(in, -7, 7); }),
        Label("**Retrieval Deficit mild, ARD-AD 8 to 15, base rate 10% or less (6020)"),
        WithBaseRate(Rule("MOX6020", recall, [](auto& in) { return DifferenceIn(in, 8, 15); }), Uncommon),
        Label("**ARD-AD 8 or more, base rate above 10%, commonly seen (6021)"),
        WithBaseRate(Rule("MOX6021", recall, [](auto& in) { return DifferenceIn(in, 8, kAny); }), Common),
        Label("**Retrieval Deficit mod, ARD-AD 16 to 24, base rate 10% or less (6025)"),
        WithBaseRate(Rule("MOX6025", recall, [](auto& in) { return DifferenceIn(in, 16, 24); }), Uncommon),
        Label("**Retrieval Deficit sev, ARD-AD 25 or more, base rate 10% or less (6030)"),
        WithBaseRate(Rule("MOX6030", recall, [](auto& in) { return DifferenceIn(in, 25, kAny); }), Uncommon),
    };
  }();
  return rules;
}
