/*
 * Checks the whole set of history getters. Each expected name must be built exactly once, and
 * every item a rule compares with must be an item of its list. A case with no answers or with
 * out-of-list values must name nothing, and the client age must follow the battery chosen for the
 * report.
 */
#include "history/phrases/history_phrase_source.h"

#include <algorithm>
#include <set>

#include "history/history_items.h"
#include "history/phrases/behavior_problems.h"
#include "history/phrases/phrase_test_cases.h"
#include "phrase_getter_names.h"

namespace {

template <typename Getter>
std::multiset<std::string> NamesOf(const std::vector<Getter>& getters) {
  std::multiset<std::string> names;
  for (const Getter& getter : getters) names.insert(getter.name);
  return names;
}

TEST(HistoryPhraseSource, BuildsEveryGetterOnceByItsName) {
  // A multiset keeps duplicates, so a name built twice, or one missing, makes the comparison with
  // the expected names fail.
  const std::multiset<std::string> texts = NamesOf(HistoryPhraseGetters());
  const std::multiset<std::string> truths = NamesOf(HistoryTruthGetters());
  EXPECT_EQ(texts, std::multiset<std::string>(PhraseGetterNames().begin(), PhraseGetterNames().end()));
  EXPECT_EQ(truths, std::multiset<std::string>(TruthGetterNames().begin(), TruthGetterNames().end()));
}

// A typo in a compared item would quietly switch its rule off.
TEST(HistoryPhraseSource, ComparesAnswersOnlyWithItemsOfTheirLists) {
  std::vector<ComparedItem> compared;
  for (const PhraseGetter& getter : HistoryPhraseGetters()) {
    compared.insert(compared.end(), getter.compares.begin(), getter.compares.end());
  }
  for (const TruthGetter& getter : HistoryTruthGetters()) {
    compared.insert(compared.end(), getter.compares.begin(), getter.compares.end());
  }
  // Every compared item must be found in its field's item list. indexOf gives -1 for a text that
  // is not there, such as a misspelt or wrongly cased item.
  for (const ComparedItem& item : compared) {
    const HistoryField& field = HistoryTableOf(item.table).field(item.field);
    ASSERT_NE(field.items, nullptr) << item.field;
    EXPECT_GE(field.items->indexOf(item.text), 0) << item.field << ": \"" << item.text.toStdString() << "\"";
  }
  // Each list names its own unknown item, and the cautions their answers.
  const auto has = [&compared](const char* field, const char* text) {
    return std::any_of(compared.begin(), compared.end(), [&](const ComparedItem& item) {
      return item.field == field && item.text == QLatin1String(text);
    });
  };
  EXPECT_TRUE(has("Ethnicity", "Unknown"));
  EXPECT_TRUE(has("AccordingTo", "Unknown"));
  EXPECT_TRUE(has("DominantLang", "Unknown"));
  EXPECT_TRUE(has("NotEmployed", "unknown"));
  EXPECT_TRUE(has("EngFluency", "somewhat adequate"));
  EXPECT_TRUE(has("CorrectiveLenses", "worn but did not compensate adequately for vision problems"));
  EXPECT_TRUE(has("Placement", "special education placement"));

  // The behaviour difficulties that the getters name by position.
  const std::pair<BehaviorProblem, const char*> problems[] = {
      {kEnglishProblem, "English language proficiency"}, {kHearingProblem, "hearing"}, {kVisionProblem, "vision"},
      {kOtherProblem, " "}};
  // kOtherProblem's item is the single space that marks a list's other item.
  for (const auto& [item, text] : problems) EXPECT_EQ(kBehaviorProblemItems.item(item), text);
}

// Nothing answered: only the marks that count a missing answer as known are set.
TEST(HistoryPhraseSource, AnswersNothingForACaseWithNoAnswers) {
  const std::set<std::string_view> knownWithoutAnswers = {"GetFatherEducKnown", "GetMotherEducKnown", "GetSpeechKnown",
                                                          "GetExpressiveKnown", "GetReceptiveKnown", "GetAffectKnown"};
  const HistoryPhraseSource phrases = PhrasesOf({});
  // With nothing stored, only the six marks listed above answer "X". Every other text getter must
  // give "" and every caution test false.
  for (std::string_view getter : PhraseGetterNames()) {
    EXPECT_EQ(phrases.text(getter), knownWithoutAnswers.count(getter) ? "X" : "") << getter;
  }
  for (std::string_view getter : TruthGetterNames()) EXPECT_FALSE(phrases.truth(getter)) << getter;
}

// The read refuses such values with its message; should one come through, no
// getter names anything for it.
TEST(HistoryPhraseSource, GivesNothingForAValueOutsideItsList) {
  // Each value lies outside its list or is of the wrong kind. GetFatherEducKnown still marks "X",
  // just as it does with no answer at all.
  const PhraseCase cases[] = {
      {"GetMaritalStatus", {{P, "MartialStatus", 9}}, ""},
      {"GetEthnicity", {{P, "Ethnicity", -5}}, ""},
      {"GetExpressiveWordFinding", {{B, "ELWord", 7}}, ""},
      {"GetSpeechRhythm", {{B, "SpeechRhythm", 3}}, ""},
      {"GetSpeechFastItems", {{B, "SpeechRate", -1}}, ""},
      {"GetHealthDiagnoses", {{H, "Diagnosed", 1 << 25}}, ""},
      {"GetTreatedConditions", {{H, "Medication", "3,25"}}, ""},
      {"GetClientEducMasters", {{E, "ClientEducation", 20}}, ""},
      {"GetFatherEducKnown", {{E, "FatherEducation", 12}}, "X"},
      {"GetTimeOfArrival", {{B, "TOA", "late"}}, ""},  // a value of the wrong kind
  };
  ExpectPhrases(cases);
}

TEST(HistoryPhraseSource, ClientAgeIsTheYearsOfTheAgeOfTheBatteryReported) {
  const struct {
    bool zant;
    bool mox;
    const char* zantAge;
    const char* moxAge;
    int years;
  } cases[] = {
      {.zant = true, .mox = true, .zantAge = "34 years, 2 months", .moxAge = "35 years, 0 months", .years = 34},
      {.zant = true, .mox = false, .zantAge = "34 years, 2 months", .moxAge = "", .years = 34},
      {.zant = false, .mox = true, .zantAge = "34 years, 2 months", .moxAge = "35 years, 0 months", .years = 35},
      // With neither ticked the age of MOX-III is read.
      {.zant = false, .mox = false, .zantAge = "34 years, 2 months", .moxAge = "35 years, 0 months", .years = 35},
      {.zant = false, .mox = false, .zantAge = "34 years, 2 months", .moxAge = "", .years = 0},
      {.zant = true, .mox = true, .zantAge = "", .moxAge = "35 years, 0 months", .years = 0},
  };
  // The cases show that the MOX flag never changes the result. The ZANT-III age is read whenever
  // zant is set, even when that age is empty and gives 0 while a MOX-III age is present.
  for (const auto& each : cases) {
    TableScoreSource scores;
    // Each age is a text whose leading number is the years: "34 years, 2 months" gives 34, and an
    // empty text gives 0.
    scores.setText("GetZantAge", {}, each.zantAge).setText("GetMoxAge", {}, each.moxAge);
    const HistoryPhraseSource phrases(HistoryAnswers(), {.cancelled = false, .zant = each.zant, .mox = each.mox},
                                      scores);
    EXPECT_EQ(phrases.clientAge(), each.years) << each.zant << each.mox << " " << each.zantAge << "/" << each.moxAge;
  }
}

}  // namespace
