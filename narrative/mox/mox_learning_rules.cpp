/*
 * Builds the section-3 rule table once, in a static set by an immediately invoked lambda. The
 * table holds an opening, seven percentile bands for single-trial learning, and then
 * learning-slope rules split by whether single-trial learning reached 75.
 */
#include "mox_comparisons.h"
#include "mox_rule_sections.h"

using namespace mox_rules;

// Section 3: Single Trial Learning, then the Learning Slope read by how much
// the first trial already gave.
const std::vector<MoxStep>& LearningRules() {
  static const std::vector<MoxStep> rules = [] {
    std::vector<MoxStep> table = {
        Label("INTRO STATEMENT FOR SECTION #3"),
        Opening("MOX3000"),
        Label("**Interpretation of single-trial learning (3010,3020,3030,3040,3050,3060,3070)"),
    };
    // These bands read only STLPercentile and add no extra inputs or condition.
    Append(table, BandRules({"MOX3010", "MOX3020", "MOX3030", "MOX3040", "MOX3050", "MOX3060", "MOX3070"},
                            STLPercentile, PercentileBand, {}, {}));
    const std::vector<MoxValue> both = {STLPercentile, LSPercentile};
    // At 75 or above, the slope is read only as 24 or below versus above 24. STL 80 with LS 20
    // gives MOX3080; STL 80 with LS 30 gives MOX3090.
    Append(table, {
                      Label("**Interpretation of learning slope with high average + single trial learning (3080,3090)"),
                      Rule("MOX3080", both, [](auto& v) { return v(STLPercentile) >= 75 && v(LSPercentile) <= 24; }),
                      Rule("MOX3090", both, [](auto& v) { return v(STLPercentile) >= 75 && v(LSPercentile) > 24; }),
                      Label("**Interpretation of learning slope with average or below single trial learning "
                            "(3100,3110,3120,3130,3140,3150,3160)"),
                  });
    // The slope bands apply only below 75, so they never fire together with MOX3080 or MOX3090. An
    // STL of exactly 75 goes to the pair above.
    Append(table, BandRules({"MOX3100", "MOX3110", "MOX3120", "MOX3130", "MOX3140", "MOX3150", "MOX3160"}, LSPercentile,
                            PercentileBand, both, [](auto& v) { return v(STLPercentile) < 75; }));
    Append(table, {Blank()});
    return table;
  }();
  return rules;
}
