/*
 * Builds the ordered list of (family, option number, value) triples that SetDefaultsInDllStruct
 * hands to the scoring library one by one. MOX-III option 0 comes after options 1 to 4, and the
 * test pins this exact order.
 */
#include "scoring_option_push.h"

std::vector<ScoringOptionPush> ScoringOptionPushes(const OptionSet& options) {
  using enum ScoringOptionFamily;
  return {
      {Zant, 0, options.zantSubtestSubstitution[0]},
      {Zant, 1, options.zantSubtestSubstitution[1]},
      {Zant, 2, options.zantSubtestSubstitution[2]},
      {Zant, 3, options.zantStrengthWeakness},
      {Zant, 4, options.zantConfInterval},
      {Zant, 5, options.zantCompositeDiff},
      {Zant, 6, options.zantMeanOfSubtest},
      {Mox, 1, options.moxConfInterval},
      {Mox, 2, options.moxIndexTestDiff},
      {Mox, 3, options.moxMemAbility},
      {Mox, 4, options.zantAbilityIndex},
      {Mox, 0, options.moxMinSigMAD},
  };
}
