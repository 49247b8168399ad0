#include "mox_comparisons.h"
#include "mox_index_subtests.h"
#include "mox_rule_sections.h"

using namespace mox;

// Section 1: the Working Memory level, read with the two spans' agreement, and
// the ability score against it.
const std::vector<MoxStep>& WorkingMemoryRules() {
  static const std::vector<MoxStep> rules = [] {
    const std::vector<MoxValue> spansAndAbility = Inputs({{SpatialSpan, LNS, CritSSLNS}, {IQvsWM}});
    std::vector<MoxStep> table = {
        Blank(),
        Label("'**intro to section 1**"),
        Opening("mox10"),
    };
    Append(table, NotComputedRules(WM, "mox11", "mox12"));
    table.push_back(Label("**evaluates WM level when ss=lns (15,20,25,30,35,40)**"));
    Append(table, BandRules({"mox15", "mox20", "mox25", "mox30", "mox35", "mox40", "mox41"}, WM, ScoreBand, kSpans,
                            SpansEqual));
    Append(table, {
                      Blank(),
                      Label("**interprets FSIQ-WM differences when ss=lns and iq is present (45,50,55)**"),
                      Rule("mox45", spansAndAbility, [](auto& v) { return SpansEqual(v) && AbilityAboveWM(v); }),
                      Rule("mox50", spansAndAbility, [](auto& v) { return SpansEqual(v) && AbilityEqualsWM(v); }),
                      Rule("mox55", spansAndAbility, [](auto& v) { return SpansEqual(v) && AbilityBelowWM(v); }),
                      Label("**evaluates WM Level when SS > lns(65, 70, 75, 80, 85, 90)**"),
                  });
    Append(table, BandRules({"mox65", "mox70", "mox75", "mox80", "mox85", "mox90", "mox91"}, WM, ScoreBand, kSpans,
                            SpatialSpanHigher));
    Append(table,
           {
               Label("**interprets FSIQ-WM differences when ss>lns and iq is present (95,100,105)**"),
               Rule("mox95", spansAndAbility, [](auto& v) { return SpatialSpanHigher(v) && AbilityAboveWM(v); }),
               Rule("mox100", spansAndAbility, [](auto& v) { return SpatialSpanHigher(v) && AbilityEqualsWM(v); }),
               Rule("mox105", spansAndAbility, [](auto& v) { return SpatialSpanHigher(v) && AbilityBelowWM(v); }),
               Label("**evaluates WM Level when SS < lns(125,130,135,140,145,150)**"),
           });
    Append(table, BandRules({"mox125", "mox130", "mox135", "mox140", "mox145", "mox150", "mox151"}, WM, ScoreBand,
                            kSpans, LettersHigher));
    Append(table, {
                      Label("*interprets FSIQ-WM differences when ss<lns and iq is present (155,160,165)**"),
                      Rule("mox155", spansAndAbility, [](auto& v) { return LettersHigher(v) && AbilityAboveWM(v); }),
                      Rule("mox160", spansAndAbility, [](auto& v) { return LettersHigher(v) && AbilityEqualsWM(v); }),
                      Rule("mox165", spansAndAbility, [](auto& v) { return LettersHigher(v) && AbilityBelowWM(v); }),
                  });
    return table;
  }();
  return rules;
}
