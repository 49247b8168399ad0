#include "mox_comparisons.h"
#include "mox_rule_sections.h"

using namespace mox;

namespace {

// d = ARD - AD: how much better the auditory material was recognized than recalled.
bool DifferenceIn(const MoxRuleInputs& in, double low, double high) {
  const double d = in(ARD)-in(AD);
  return low <= d && d <= high;
}

constexpr double kAny = 1e9;

}  // namespace

// Section 6: recognition against free recall of the auditory material.
const std::vector<MoxStep>& RetrievalRules() {
  static const std::vector<MoxStep> rules = [] {
    const std::vector<MoxValue> recall = {ARD, AD};
    return std::vector<MoxStep>{
        Label("**Print introduction for section 5-retention (6000)"),
        Always("MOX6000"),
        Label("** AUDREC<AUD, mild, 1-tail base rate 8-19 (6005)"),
        Rule("MOX6005", recall, [](auto& in) { return DifferenceIn(in, -19, -8); }),
        Label("** AUDREC<AUD, sev, 1-tail base rate 20+ (6010)"),
        Rule("MOX6010", recall, [](auto& in) { return DifferenceIn(in, -kAny, -20); }),
        Label("**Retrieval Deficit not apparent, 1-tail base rate <=7 and >=-7  (6015)"),
        Rule("MOX6015", recall, [](auto& in) { return DifferenceIn(in, -7, 7); }),
        Label("**Retrieval Deficit mild, 1-tail base rate 8-15 (6020)"),
        Rule("MOX6020", recall, [](auto& in) { return DifferenceIn(in, 8, 15); }),
        Label("**Retrieval Deficit mod, 1-tail base rate 20-24 (6025)"),
        Rule("MOX6025", recall, [](auto& in) { return DifferenceIn(in, 16, 24); }),
        Label("**Retrieval Deficit sev, 1-tail base rate 25+ (6030)"),
        Rule("MOX6030", recall, [](auto& in) { return DifferenceIn(in, 25, kAny); }),
    };
  }();
  return rules;
}
