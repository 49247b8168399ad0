/*
 * Table tests of the personal screen's getters. They cover list values with and without other
 * text, the ethnicity text kept as typed, and the household counts and lengths as their number
 * boxes show them.
 */
#include "history/phrases/phrase_test_cases.h"

namespace {

TEST(PersonalPhrases, GiveTheChosenItemOrTheTrimmedOtherText) {
  // In MartialStatus, item 3 is the other item and item 4 the unknown one. The other text is
  // trimmed before the unknown test, so " unknown " gives "". The other text is ignored when
  // another item, here 2, is chosen.
  const PhraseCase cases[] = {
      {"GetMaritalStatus", {{P, "MartialStatus", 1}}, "married"},
      {"GetMaritalStatus", {{P, "MartialStatus", 4}}, ""},  // "unknown"
      {"GetMaritalStatus", {{P, "MartialStatus", -1}}, ""},
      {"GetMaritalStatus", {}, ""},
      {"GetMaritalStatus", {{P, "MartialStatus", 3}, {P, "MaritalStatusOther", "  widowed  "}}, "widowed"},
      {"GetMaritalStatus", {{P, "MartialStatus", 3}, {P, "MaritalStatusOther", "   "}}, ""},
      {"GetMaritalStatus", {{P, "MartialStatus", 3}}, ""},
      {"GetMaritalStatus", {{P, "MartialStatus", 3}, {P, "MaritalStatusOther", " unknown "}}, ""},
      {"GetMaritalStatus", {{P, "MartialStatus", 2}, {P, "MaritalStatusOther", "widowed"}}, "divorced"},
      {"GetLivingArrangement", {{P, "CurLivingArrangement", 3}}, "in a supported living arrangement"},
      {"GetLivingArrangement",
       {{P, "CurLivingArrangement", 5}, {P, "CurrentLivingOther", " with grandparents "}},
       "with grandparents"},
      {"GetLivingArrangement", {{P, "CurLivingArrangement", 6}}, ""},
  };
  ExpectPhrases(cases);
}

// Ethnicity keeps its other text as typed, and only the chosen item
// "Unknown" counts as unknown.
TEST(PersonalPhrases, GiveTheEthnicityOtherTextAsTyped) {
  // Item 6 is the other item here, and its text, spaces and all, is the phrase. "Unknown" typed
  // there survives because only the chosen item 7 is tested.
  const PhraseCase cases[] = {
      {"GetEthnicity", {{P, "Ethnicity", 2}}, "Hispanic"},
      {"GetEthnicity", {{P, "Ethnicity", 5}}, "Pacific Islander"},
      {"GetEthnicity", {{P, "Ethnicity", 6}, {P, "EthnicityOther", " Basque "}}, " Basque "},
      {"GetEthnicity", {{P, "Ethnicity", 6}, {P, "EthnicityOther", "   "}}, "   "},
      {"GetEthnicity", {{P, "Ethnicity", 6}, {P, "EthnicityOther", ""}}, ""},
      {"GetEthnicity", {{P, "Ethnicity", 6}, {P, "EthnicityOther", "Unknown"}}, "Unknown"},
      {"GetEthnicity", {{P, "Ethnicity", 7}, {P, "EthnicityOther", "Basque"}}, ""},
      {"GetEthnicity", {{P, "Ethnicity", -1}}, ""},
  };
  ExpectPhrases(cases);
}

TEST(PersonalPhrases, GiveTheCountsAsTheirBoxesShowThem) {
  // Number boxes give the number as written: 3.0 as "3" and 1.5 as "1.5". The words getter adds
  // the noun, giving "3 children".
  const PhraseCase cases[] = {
      {"GetChildrenNumber", {{P, "QtyChildren", 3.0}}, "3"},
      {"GetChildrenNumber", {{P, "QtyChildren", 1.5}}, "1.5"},
      {"GetChildrenNumber", {}, ""},
      {"GetSiblingNumber", {{P, "QtySiblingsHome", 0.0}}, "0"},
      // An unknown marital status greys the counts, which keep their texts and say nothing.
      {"GetChildrenNumber", {{P, "MartialStatus", 4}, {P, "QtyChildren", 3.0}}, ""},
      {"GetSiblingNumber", {{P, "MartialStatus", 4}, {P, "QtySiblingsHome", 2.0}}, ""},
      {"GetChildrenWords", {{P, "MartialStatus", 4}, {P, "QtyChildren", 3.0}}, ""},
      {"GetChildrenWords", {{P, "MartialStatus", 1}, {P, "QtyChildren", 3.0}}, "3 children"},
      {"GetLivingYears", {{P, "LivingArrYears", 12.0}}, "12"},
      {"GetLivingMonths", {{P, "LivingArrMonths", 0.5}}, "0.5"},
  };
  ExpectPhrases(cases);
}

}  // namespace
