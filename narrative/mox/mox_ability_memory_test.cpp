// The ability against memory as the scoring library compares them: the
// method's difference gives the state, its significance text the level, and
// the words name what memory is compared with.

#include "mox_ability_memory.h"

#include <gtest/gtest.h>

#include "mox_values.h"
#include "table_score_source.h"

namespace {

using enum MoxValue;

// The library's texts for one comparison under one method. `predicted` stays empty for the simple
// method, which has no prediction.
struct LibraryValues {
  const char* predicted;
  const char* difference;
  const char* significance;
  const char* baseRate;
};

// Writes the texts under index 6 through the getters of the method under test. The predicted
// getter is skipped when the method has none.
void SetGeneralMemory(TableScoreSource& scores, AbilityMemoryMethod method, const LibraryValues& values) {
  const AbilityMemoryGetters& getters = AbilityMemoryGettersOf(method);
  if (!getters.predicted.empty()) scores.setText(getters.predicted, {6}, values.predicted);
  scores.setText(getters.difference, {6}, values.difference);
  scores.setText(getters.significance, {6}, values.significance);
  scores.setText(getters.baseRate, {6}, values.baseRate);
}

TEST(MoxAbilityMemory, TheStateAndWordsComeFromTheChosenMethodsDifference) {
  using enum AbilityMemoryState;
  struct Case {
    const char* name;
    bool simple;
    LibraryValues values;
    AbilityMemoryState state;
    const char* reference;
    const char* baseRate;
  };
  const char* kPredictedFrom52 = "the score of 71 predicted from her ZANT-III Full Scale IQ of 52";
  // The options set no level, so each expected state follows from the difference and its
  // significance text. Here ".05" and "ns" give Equal; the other significant texts give
  // AbilityHigher for a positive difference and AbilityLower for a negative one. An empty
  // difference gives NotCompared with empty words. The base rates turn into words: "5-10%" becomes
  // "between 5 and 10 percent", ">25%" becomes "more than 25 percent" and "NA" becomes "not
  // available".
  const Case cases[] = {
      {"predicted 13 above memory, .01 chosen", false, {"71", "13", ".01*", "5-10%"}, AbilityHigher,
       kPredictedFrom52, "between 5 and 10 percent"},
      {"predicted 4 above memory", false, {"71", "4", "ns", ">25%"}, Equal, kPredictedFrom52,
       "more than 25 percent"},
      {"beyond .05 only, .01 chosen", false, {"71", "11", ".05", "10%"}, Equal, kPredictedFrom52,
       "10 percent"},
      {"beyond .01, .05 chosen", false, {"71", "14", ".01", "5%"}, AbilityHigher, kPredictedFrom52, "5 percent"},
      {"memory 12 above the prediction", false, {"71", "-12", ".05*", "NA"}, AbilityLower, kPredictedFrom52,
       "not available"},
      {"simple: memory 6 above the FSIQ", true, {"", "-6", "ns", "NA"}, Equal,
       "her ZANT-III Full Scale IQ of 52", "not available"},
      {"simple: FSIQ 20 above memory", true, {"", "20", ".01*", "2-3%"}, AbilityHigher,
       "her ZANT-III Full Scale IQ of 52", "between 2 and 3 percent"},
      {"no memory score: nothing compared", false, {"71", "", "", ""}, NotCompared, "", ""},
  };
  for (const Case& c : cases) {
    TableScoreSource scores;
    // The FSIQ is stored under composite 2 and the options choose index 2, so the chosen ability
    // has a score in every case.
    scores.setText("GetZantCompositeIQIndex", {2}, "52");
    const AbilityMemoryMethod method = c.simple ? AbilityMemoryMethod::Simple : AbilityMemoryMethod::Predicted;
    SetGeneralMemory(scores, method, c.values);
    const NarrativeSources sources{.scores = scores, .options = {.zantAbilityIndex = 2, .memoryMethod = c.simple}};
    MoxNarrativeState state;
    ReadAbilityMemoryComparisons(sources, state);
    // An uncompared index leaves IQvsGM absent from the state, so has() is checked along with the
    // stored state.
    EXPECT_EQ(state.has(IQvsGM), c.state != NotCompared) << c.name;
    EXPECT_EQ(state.IQvsGMState, c.state) << c.name;
    EXPECT_EQ(state.GMReference, c.reference) << c.name;
    EXPECT_EQ(state.GMBaseRate, c.baseRate) << c.name;
  }
}

TEST(MoxAbilityMemory, NothingIsComparedWithoutAnAbilityScore) {
  using enum AbilityMemoryState;
  TableScoreSource scores;
  SetGeneralMemory(scores, AbilityMemoryMethod::Predicted, {"71", "13", ".01*", "5-10%"});
  scores.setText("GetZantCompositeIQIndex", {0}, "88");
  struct Case {
    int ability;
    AbilityMemoryState state;
  };
  // NONE, and FSIQ chosen without an FSIQ; VIQ compares.
  for (const Case& c : {Case{3, NotCompared}, Case{2, NotCompared}, Case{0, AbilityHigher}}) {
    const NarrativeSources sources{.scores = scores, .options = {.zantAbilityIndex = c.ability}};
    EXPECT_EQ(CompareAbilityWithMemory(sources, 6).state, c.state) << c.ability;
  }
  // No owner word is passed, so sex value 1 puts "his" into the reference.
  scores.setNumber("GetCaseSexValue", {}, 1);
  const NarrativeSources sources{.scores = scores, .options = {.zantAbilityIndex = 0}};
  EXPECT_EQ(CompareAbilityWithMemory(sources, 6).reference, "the score of 71 predicted from his ZANT-III Verbal IQ of 88");
}

}  // namespace
