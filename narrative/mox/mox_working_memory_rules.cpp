/*
 * Builds, on first call, the ordered list of steps for the Working Memory section of the MOX
 * narrative. After an opening and the rules for a WM that was not computed, it has three groups
 * keyed by how SpatialSpan stands against LNS: equal, spatial higher, and letters higher. Each
 * group holds band rules for the WM level and then three rules for the ability score above, equal
 * to, or below WM. Those three only hold when the ability score is interpreted. The table ends
 * with the steps for an uninterpreted ability score, which ignore the spans.
 */
#include "mox_ability_memory.h"
#include "mox_comparisons.h"
#include "mox_index_subtests.h"
#include "mox_rule_sections.h"

using namespace mox_rules;

// Section 1: the Working Memory level, read with the two spans' agreement, and
// the ability score against it; against an IQ the report does not
// interpret, only as the scores stand.
const std::vector<MoxStep>& WorkingMemoryRules() {
  // A function-local static initialized by an immediately invoked lambda, so the table is built
  // once and every later call returns the same vector; C++ makes that first initialization
  // thread-safe.
  static const std::vector<MoxStep> rules = [] {
    // Inputs declared by the nine span-and-ability rules, given to Inputs in two groups: the spans
    // with their critical value, then the IQ-versus-WM comparison with the not-interpreted flag.
    const std::vector<MoxValue> spansAndAbility = Inputs({{SpatialSpan, LNS, CritSSLNS}, {IQvsWM, AbilityScoreNotInterpreted}});
    // What the spans say of the ability against Working Memory, read only with
    // an ability score the report interprets.
    const auto read = [](bool (*spans)(const MoxRuleInputs&), bool (*ability)(const MoxRuleInputs&)) {
      // The closure copies both function pointers. For example, read(SpansEqual, AbilityAboveWM)
      // holds only when AbilityUninterpreted is false, the spans test passes and IQ is above WM.
      // Every uninterpreted case therefore falls to the rules at the end of the table.
      return [=](const MoxRuleInputs& v) { return !AbilityUninterpreted(v) && spans(v) && ability(v); };
    };
    // The uninterpreted comparison rules list only the comparison and the flag. The two cautions
    // that precede them also list ZantPartInReport, because they choose between themselves with
    // WithZantPart.
    const std::vector<MoxValue> uninterpreted = {IQvsWM, AbilityScoreNotInterpreted};
    const std::vector<MoxValue> firstUninterpreted = {IQvsWM, AbilityScoreNotInterpreted, ZantPartInReport};
    std::vector<MoxStep> table = {
        Blank(),
        Label("'**intro to section 1**"),
        Opening("mox10"),
    };
    // The rules for a WM that was not computed, mox11 and mox12, are placed ahead of every band
    // rule.
    Append(table, NotComputedRules(WM, "mox11", "mox12"));
    table.push_back(Label("**evaluates WM level when ss=lns (15,20,25,30,35,40)**"));
    // The equal-spans band: seven ids read with WM, ScoreBand and kSpans, gated by SpansEqual. The
    // two later calls repeat the pattern with SpatialSpanHigher and LettersHigher.
    Append(table, BandRules({"mox15", "mox20", "mox25", "mox30", "mox35", "mox40", "mox41"}, WM, ScoreBand, kSpans,
                            SpansEqual));
    Append(table, {
                      Blank(),
                      Label("**interprets FSIQ-WM differences when ss=lns and iq is present (45,50,55)**"),
                      Rule("mox45", spansAndAbility, read(SpansEqual, AbilityAboveWM)),
                      Rule("mox50", spansAndAbility, read(SpansEqual, AbilityEqualsWM)),
                      Rule("mox55", spansAndAbility, read(SpansEqual, AbilityBelowWM)),
                      Label("**evaluates WM Level when SS > lns(65, 70, 75, 80, 85, 90)**"),
                  });
    // Same band ids pattern, gated by SpatialSpanHigher instead of SpansEqual.
    Append(table, BandRules({"mox65", "mox70", "mox75", "mox80", "mox85", "mox90", "mox91"}, WM, ScoreBand, kSpans,
                            SpatialSpanHigher));
    Append(table,
           {
               Label("**interprets FSIQ-WM differences when ss>lns and iq is present (95,100,105)**"),
               Rule("mox95", spansAndAbility, read(SpatialSpanHigher, AbilityAboveWM)),
               Rule("mox100", spansAndAbility, read(SpatialSpanHigher, AbilityEqualsWM)),
               Rule("mox105", spansAndAbility, read(SpatialSpanHigher, AbilityBelowWM)),
               Label("**evaluates WM Level when SS < lns(125,130,135,140,145,150)**"),
           });
    // Same band ids pattern, gated by LettersHigher, which completes the three span cases.
    Append(table, BandRules({"mox125", "mox130", "mox135", "mox140", "mox145", "mox150", "mox151"}, WM, ScoreBand,
                            kSpans, LettersHigher));
    Append(table, {
                      Label("*interprets FSIQ-WM differences when ss<lns and iq is present (155,160,165)**"),
                      Rule("mox155", spansAndAbility, read(LettersHigher, AbilityAboveWM)),
                      Rule("mox160", spansAndAbility, read(LettersHigher, AbilityEqualsWM)),
                      Rule("mox165", spansAndAbility, read(LettersHigher, AbilityBelowWM)),
                      // An ability score the report does not interpret: that said first,
                      // then the comparison as the scores stand, whatever the spans.
                      Label("**ABILITY SCORE NOT INTERPRETED, FIRST COMPARISON, NO ZANT-III PART (2300)**"),
                      Rule(kAbilityNotInterpretedCaution, firstUninterpreted,
                           [](auto& v) { return AbilityUninterpreted(v) && !WithZantPart(v); }),
                      Label("**ABILITY SCORE NOT INTERPRETED, FIRST COMPARISON, ZANT-III PART (2301)**"),
                      Rule(kAbilityNotInterpretedAsTheZantPartSays, firstUninterpreted,
                           [](auto& v) { return AbilityUninterpreted(v) && WithZantPart(v); }),
                      Label("**ABILITY SCORE NOT INTERPRETED, IQ>WM (170)**"),
                      Rule("mox170", uninterpreted, [](auto& v) { return AbilityUninterpreted(v) && AbilityAboveWM(v); }),
                      Label("**ABILITY SCORE NOT INTERPRETED, IQ=WM (175)**"),
                      Rule("mox175", uninterpreted, [](auto& v) { return AbilityUninterpreted(v) && AbilityEqualsWM(v); }),
                      Label("**ABILITY SCORE NOT INTERPRETED, IQ<WM (180)**"),
                      Rule("mox180", uninterpreted, [](auto& v) { return AbilityUninterpreted(v) && AbilityBelowWM(v); }),
                  });
    return table;
  }();
  return rules;
}
