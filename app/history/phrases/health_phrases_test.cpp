/*
 * Table tests of the health getters: each case names a getter, the health answers stored for it
 * and the text it must give, and ExpectPhrases checks them all. A second test walks every
 * medication box.
 */
#include "history/history_items.h"
#include "history/phrases/phrase_test_cases.h"

namespace {

TEST(HealthPhrases, GiveTheSourceDiagnosesAndMedications) {
  // Diagnosed holds one bit per diagnosis, so 1 << 7 | 1 << 12 gives "diabetes and hypertension".
  // Bit 20 adds the OtherPsyDisorder text, trimmed, as the last item. An empty text still takes
  // that place, so bits 7 and 20 give "diabetes and ".
  const PhraseCase cases[] = {
      {"GetHealthAccordingTo", {{H, "AccordingTo", 2}}, "Physician"},
      {"GetHealthAccordingTo", {{H, "AccordingTo", 3}}, ""},  // "Unknown"
      {"GetHealthAccordingTo", {}, ""},
      // The introduction looks for exactly this text.
      {"GetHealthDiagnoses", {{H, "Diagnosed", 1}}, "no major medical problems"},
      {"GetHealthDiagnoses",
       {{H, "Diagnosed", 1 << 4 | 1 << 7 | 1 << 12}},
       "asthma/chronic obstructive pulmonary disease, diabetes and hypertension"},
      {"GetHealthDiagnoses", {{H, "Diagnosed", 1 << 7 | 1 << 20}, {H, "OtherPsyDisorder", ""}}, "diabetes and "},
      {"GetHealthDiagnoses",
       {{H, "Diagnosed", 1 << 8 | 1 << 20}, {H, "OtherPsyDisorder", " bipolar disorder "}},
       "depression and bipolar disorder"},
      {"GetHealthDiagnoses", {{H, "Diagnosed", 1 << 20}, {H, "OtherPsyDisorder", ""}}, ""},
      {"GetHealthDiagnoses", {{H, "Diagnosed", 0}}, ""},
      {"GetMedications", {{H, "CurrentMed", "  lithium, sertraline "}}, "lithium, sertraline"},
      {"GetTreatedConditions", {{H, "Diagnosed", 1 << 7 | 1 << 12}, {H, "Medication", "7,12"}},
       "diabetes and hypertension"},
      // A box beside a diagnosis not ticked is greyed on the screen and says nothing.
      {"GetTreatedConditions", {{H, "Diagnosed", 1 << 7}, {H, "Medication", "7,12"}}, "diabetes"},
      {"GetTreatedConditions", {{H, "Diagnosed", 1}, {H, "Medication", "12"}}, ""},
      {"GetTreatedConditions", {{H, "Medication", ""}}, ""},
      {"GetTreatedConditions", {}, ""},
  };
  ExpectPhrases(cases);
}

TEST(HealthPhrases, AnyTickedMedicationBoxBesideItsDiagnosisGivesTreatedConditions) {
  // Box n pairs with diagnosis bit n. Ticking box n with bit n set must name a condition for every
  // n from 1 to kMedicationBoxCount.
  for (int box = 1; box <= kMedicationBoxCount; ++box) {
    const HistoryPhraseSource phrases = PhrasesOf({{H, "Diagnosed", 1 << box}, {H, "Medication", std::to_string(box)}});
    EXPECT_NE(phrases.text("GetTreatedConditions"), "") << box;
  }
}

}  // namespace
