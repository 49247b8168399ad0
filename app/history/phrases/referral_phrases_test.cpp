/*
 * Checks the referral screen's getters case by case. Each case names a getter, the answers set on
 * the Referral row and the exact text expected back. The three tests cover single ticked marks,
 * joined lists with their other text, and trimmed boxes. Each test hands its whole table of cases
 * to ExpectPhrases.
 */
#include "history/phrases/phrase_test_cases.h"

namespace {

TEST(ReferralPhrases, MarkTheTickedReasonsAndProblems) {
  // Values are bit sets, where 1 << n ticks item n. The value 0x1f ticks items 0 to 4, so
  // GetReasonNeurological, which reads item 5, stays empty. Likewise LegalIssues 2 ticks item 1,
  // not item 0 behind GetVocationalItemSsi, and NeuroProb 1 << 2 is not item 7.
  const PhraseCase cases[] = {
      {"GetReasonSchool", {{R, "ReferralReason", 1}}, "X"},
      {"GetReasonSchool", {{R, "ReferralReason", 2}}, ""},
      {"GetReasonLanguage", {{R, "ReferralReason", 2}}, "X"},
      {"GetReasonSocial", {{R, "ReferralReason", 1 << 2}}, "X"},
      {"GetReasonVocational", {{R, "ReferralReason", 1 << 3}}, "X"},
      {"GetReasonPhysical", {{R, "ReferralReason", 1 << 4}}, "X"},
      {"GetReasonNeurological", {{R, "ReferralReason", 1 << 5}}, "X"},
      {"GetReasonNeurological", {{R, "ReferralReason", 0x1f}}, ""},
      {"GetVocationalItemSsi", {{R, "LegalIssues", 1}}, "X"},
      {"GetVocationalItemSsi", {{R, "LegalIssues", 2}}, ""},
      {"GetNeuroItemDementia", {{R, "NeuroProb", 1 << 2}}, "X"},
      {"GetNeuroItemMemory", {{R, "NeuroProb", 1 << 7}}, "X"},
      {"GetNeuroItemMemory", {{R, "NeuroProb", 1 << 2}}, ""},
      {"GetNeuroItemAttention", {{R, "NeuroProb", 1 << 9}}, "X"},
  };
  ExpectPhrases(cases);
}

TEST(ReferralPhrases, ListTheTickedItemsThenTheTrimmedOtherText) {
  // Two ticked items are joined by "and", and three by a comma and a final "and": 1 | 1 << 1 | 1
  // << 5 gives three reasons. No ticked items, or no answers at all, give an empty phrase. The
  // trimmed other text takes the last place, as "reading delays" follows the two ticked school
  // items. When the other item is the only one ticked and its text is blank, the whole phrase is
  // empty.
  const PhraseCase cases[] = {
      {"GetReferralReasons", {{R, "ReferralReason", 1 | 1 << 4}}, "school-related problems and physical problems"},
      {"GetReferralReasons",
       {{R, "ReferralReason", 1 | 1 << 1 | 1 << 5}},
       "school-related problems, language problems and neurological problems"},
      {"GetReferralReasons", {{R, "ReferralReason", 0}}, ""},
      {"GetReferralSchool",
       {{R, "SchProb", 1 | 1 << 6 | 1 << 7}, {R, "OtherSchProb", "  reading delays  "}},
       "academic problems, suspected hyperactivity and reading delays"},
      // The other box keeps its text while its item is unticked; it is not read.
      {"GetReferralSchool", {{R, "SchProb", 1}, {R, "OtherSchProb", "reading delays"}}, "academic problems"},
      {"GetReferralNeurological", {{R, "NeuroProb", 1 << 10}, {R, "OtherNeuroProb", " seizures "}}, "seizures"},
      {"GetReferralNeurological",
       {{R, "NeuroProb", 1 | 1 << 1}},
       "traumatic head injury and brain insult (e.g., toxic, metabolic, cerebral vascular)"},
      {"GetReferralVocational",
       {{R, "LegalIssues", 1 << 3 | 1 << 4 | 1 << 5}},
       "vocational planning, competency (e.g., independent living, driving) and custody issues"},
      // An empty other text keeps its place after the items before it.
      {"GetReferralLanguage", {{R, "LangProb", 1 | 1 << 3}, {R, "OtherLangProb", "   "}}, "expressive language and "},
      {"GetReferralLanguage", {{R, "LangProb", 1 << 3}, {R, "OtherLangProb", "   "}}, ""},
      {"GetReferralSocial", {{R, "SocialProb", 1 << 3 | 1 << 4}}, "custody issues and thought disorders"},
      {"GetReferralSocial", {}, ""},
      {"GetReferralPhysical", {{R, "PhysicalProb", 1 << 4 | 1 << 5}, {R, "OtherPhysicalProb", "fatigue"}},
       "chronic pain and fatigue"},
  };
  ExpectPhrases(cases);
}

TEST(ReferralPhrases, GiveTheSourceTrimmed) {
  // A box of blanks and an absent box both read back as an empty phrase. Inner spaces, as in the
  // source's name, stay; only the outer ones go.
  const PhraseCase cases[] = {
      {"GetReferralName", {{R, "RefSource", "  Dr. Okafor  "}}, "Dr. Okafor"},
      {"GetReferralName", {{R, "RefSource", "   "}}, ""},
      {"GetReferralName", {}, ""},
      {"GetReferralRelationship", {{R, "RefRelation", " treating physician"}}, "treating physician"},
  };
  ExpectPhrases(cases);
}

}  // namespace
