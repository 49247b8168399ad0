/*
 * Builds section 6's rule table once, as a function-local static that later calls share, and
 * returns it by reference. Every rule reads the recognition advantage ARD - AD over the same input
 * list and holds when it falls in a fixed inclusive range. The negative ranges (-20 or less, -19
 * to -8) and the range around zero (-7 to 7) stand alone. The positive ranges are wrapped in
 * WithRecognitionBaseRate, so that, as the tests expect, an advantage counts as a retrieval
 * difficulty only when the base rate finds it uncommon, and as commonly seen (6021) otherwise.
 */
#include "mox_comparisons.h"
#include "mox_rule_sections.h"

using namespace mox_rules;

namespace {

// d = ARD - AD: how much better the auditory material was recognized than recalled.
bool DifferenceIn(const MoxRuleInputs& in, double low, double high) {
  // For example, ARD 112 and AD 100 give d = 12, which lies in the mild range that ends at 15.
  const double d = RecognitionAdvantage(in);
  return low <= d && d <= high;
}

// A bound no index difference reaches, so a range such as "25 or more" is written as kMarked to
// kAny.
constexpr double kAny = 1e9;
constexpr double kFrom = kRecognitionAdvantageFrom;
// Shared with the retention section so both read a marked advantage from the same point; 6025 ends
// at kMarked - 1, so 6025 and 6030 never both hold.
constexpr double kMarked = kMarkedRecognitionAdvantageFrom;

}  // namespace

// Section 6: recognition against free recall of the auditory material.
const std::vector<MoxStep>& RetrievalRules() {
  static const std::vector<MoxStep> rules = [] {
    const std::vector<MoxValue>& recall = kRecognitionAndRecall;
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
        WithRecognitionBaseRate(Rule("MOX6020", recall, [](auto& in) { return DifferenceIn(in, kFrom, 15); }),
                                UncommonRecognitionAdvantage),
        Label("**ARD-AD 8 or more, base rate above 10%, commonly seen (6021)"),
        WithRecognitionBaseRate(Rule("MOX6021", recall, [](auto& in) { return DifferenceIn(in, kFrom, kAny); }),
                                CommonRecognitionAdvantage),
        Label("**Retrieval Deficit mod, ARD-AD 16 to 24, base rate 10% or less (6025)"),
        WithRecognitionBaseRate(Rule("MOX6025", recall, [](auto& in) { return DifferenceIn(in, 16, kMarked - 1); }),
                                UncommonRecognitionAdvantage),
        Label("**Retrieval Deficit sev, ARD-AD 25 or more, base rate 10% or less (6030)"),
        WithRecognitionBaseRate(Rule("MOX6030", recall, [](auto& in) { return DifferenceIn(in, kMarked, kAny); }),
                                UncommonRecognitionAdvantage),
    };
  }();
  return rules;
}
