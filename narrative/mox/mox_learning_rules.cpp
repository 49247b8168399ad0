#include "mox_comparisons.h"
#include "mox_rule_sections.h"

using namespace mox;

namespace {

// Percentile bands of the learning scores: below 2, 2-8, 9-24, 25-74, 75-90,
// 91-97, 98 and above.
int PercentileBand(double percentile) {
  constexpr double kBandStarts[] = {2, 9, 25, 75, 91, 98};
  int band = 1;
  for (double start : kBandStarts) {
    if (percentile >= start) ++band;
  }
  return band;
}

// The rules of one percentile band each, in band order.
std::vector<MoxStep> PercentileRules(std::initializer_list<const char*> keys, MoxValue percentile,
                                     std::vector<MoxValue> inputs, MoxCondition common) {
  std::vector<MoxStep> steps;
  int band = 1;
  for (const char* key : keys) {
    steps.push_back(Rule(key, inputs, [=](const MoxRuleInputs& v) {
      return (!common || common(v)) && PercentileBand(v(percentile)) == band;
    }));
    ++band;
  }
  return steps;
}

}  // namespace

// Section 3: Single Trial Learning, then the Learning Slope read by how much
// the first trial already gave.
const std::vector<MoxStep>& LearningRules() {
  static const std::vector<MoxStep> rules = [] {
    std::vector<MoxStep> table = {
        Label("INTRO STATEMENT FOR SECTION #3"),
        Always("MOX3000"),
        Label("**Interpretation of single-trial learning (3010,3020,3030,3040,3050,3060,3070)"),
    };
    Append(table, PercentileRules({"MOX3010", "MOX3020", "MOX3030", "MOX3040", "MOX3050", "MOX3060", "MOX3070"},
                                  STLPercentile, {STLPercentile}, {}));
    const std::vector<MoxValue> both = {STLPercentile, LSPercentile};
    Append(table, {
        Label("**Interpretation of learning slope with high average + single trial learning (3080,3090)"),
        Rule("MOX3080", both, [](auto& v) { return v(STLPercentile) >= 75 && v(LSPercentile) <= 24; }),
        Rule("MOX3090", both, [](auto& v) { return v(STLPercentile) >= 75 && v(LSPercentile) > 24; }),
        Label("**Interpretation of learning slope with average or below single trial learning "
              "(3100,3110,3120,3130,3140,3150,3160)"),
    });
    Append(table, PercentileRules({"MOX3100", "MOX3110", "MOX3120", "MOX3130", "MOX3140", "MOX3150", "MOX3160"},
                                  LSPercentile, both, [](auto& v) { return v(STLPercentile) < 75; }));
    Append(table, {Blank()});
    return table;
  }();
  return rules;
}
