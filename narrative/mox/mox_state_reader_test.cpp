// Reading the MOX-III state: options, ability, critical values, base-rate
// bands and class texts, and what a score the library does not give becomes.

#include "mox_state_reader.h"

#include <gtest/gtest.h>

#include "mox_values.h"
#include "table_score_source.h"
#include "token_value.h"

namespace {

using enum MoxValue;

constexpr int kAgeGroup = 5;

class MoxStateReaderTest : public ::testing::Test {
 protected:
  NarrativeSources sources() const { return {.scores = scores, .options = options}; }

  TableScoreSource scores;
  NarrativeOptions options;
  MoxNarrativeState state;
};

TEST_F(MoxStateReaderTest, SignificanceLevelAndMethodWordFollowTheOptions) {
  scores.setNumber("GetMoxAgeGroup", {}, kAgeGroup);
  // The Working Memory critical value at .01 (level 0) by each method: 1 predicted, 0 simple.
  scores.setNumber("GetMoxNormPredSimpDiffSig", {2, 7, kAgeGroup, 0, 1}, 12.3);
  scores.setNumber("GetMoxNormPredSimpDiffSig", {2, 7, kAgeGroup, 0, 0}, 14.1);
  scores.setNumber("GetMoxNormPredSimpDiffSig", {2, 7, kAgeGroup, 1, 1}, 9.4);
  struct Case {
    int memAbility;
    bool simpleMethod;
    const char* sigLevel;
    const char* method;
    double critical;
  };
  const Case cases[] = {
      {0, false, ".01", "PRED", 12.3}, {0, true, ".01", "SIMP", 14.1}, {1, false, ".05", "PRED", 9.4}};
  for (const Case& c : cases) {
    options.moxMemAbility = c.memAbility;
    options.memoryMethod = c.simpleMethod;
    ReadMoxScores(sources(), state);
    ReadMoxCriticalValues(sources(), state);
    EXPECT_EQ(TokenValue(state.SigLevel).text(), c.sigLevel);
    EXPECT_EQ(state.MethodWord, c.method);
    EXPECT_EQ(state.CritAMWM, c.critical) << c.method;
    EXPECT_TRUE(state.has(CritAMWM));
  }
}

TEST_F(MoxStateReaderTest, TheAbilityByTheOptionAndNoneAfterAnotherReport) {
  scores.setText("GetZantCompositeIQIndex", {0}, "104").setText("GetZantCompositeIQIndex", {1}, "96");
  scores.setText("GetZantCompositeIQIndex", {2}, "101");
  struct Case {
    int option;
    const char* name;
    double score;
  };
  for (const Case& c : {Case{0, "VIQ", 104}, Case{3, "NONE", 0}, Case{1, "PIQ", 96}, Case{2, "FSIQ", 101}}) {
    options.zantAbilityIndex = c.option;
    ReadMoxScores(sources(), state);
    EXPECT_EQ(state.AbilityName, c.name);
    EXPECT_EQ(state.AbilityScore, c.score) << c.name;
    EXPECT_TRUE(state.has(IQ)) << c.name;
  }
  EXPECT_EQ(state.ZantVIQ, 104);
  EXPECT_EQ(state.ZantPIQ, 96);
  EXPECT_EQ(state.ZantFSIQ, 101);

  // NONE reads its critical values as VIQ's.
  scores.setNumber("GetMoxAgeGroup", {}, kAgeGroup);
  scores.setNumber("GetMoxNormPredSimpDiffSig", {0, 2, kAgeGroup, 0, 1}, 11.5);
  options.zantAbilityIndex = 3;
  ReadMoxCriticalValues(sources(), state);
  EXPECT_EQ(state.CritAMIMM, 11.5);
}

TEST_F(MoxStateReaderTest, AnAbilityScoreTheLibraryDoesNotGiveIsMissing) {
  options.zantAbilityIndex = 2;
  ReadMoxScores(sources(), state);
  EXPECT_EQ(state.AbilityScore, 0);
  EXPECT_FALSE(state.has(IQ));
}

TEST_F(MoxStateReaderTest, EmptyScoresAndMissingCriticalValuesAreMarkedMissing) {
  scores.setText("GetMoxPrimaryIndex", {0}, "112").setText("GetMoxPrimaryScaledScore", {5}, "12");
  scores.setText("GetMoxAuditoryCompositePercentile", {0}, "84");
  scores.setNumber("GetMoxAgeGroup", {}, kAgeGroup);
  scores.setNumber("GetMoxNormPrimaryIndexDiff", {0, kAgeGroup, 0}, 12.6);
  scores.setNumber("GetMoxNormPrimaryDiffSig", {5, 4, 0}, 3.5);
  ReadMoxScores(sources(), state);
  ReadMoxCriticalValues(sources(), state);

  EXPECT_EQ(state.AI, 112);
  EXPECT_EQ(state.SpatialSpan, 12);
  EXPECT_EQ(state.STLPercentile, 84);
  EXPECT_EQ(state.CritAIVI, 12.6);
  EXPECT_EQ(state.CritSSLNS, 3.5);
  for (MoxValue given : {AI, SpatialSpan, STLPercentile, CritAIVI, CritSSLNS}) {
    EXPECT_TRUE(state.has(given)) << MoxValueName(given).toStdString();
  }
  for (MoxValue missing : {VI, GM, LNS, AudRec, LSPercentile, CritADVD, CritLM1VPA1, CritAMWM}) {
    EXPECT_FALSE(state.has(missing)) << MoxValueName(missing).toStdString();
    EXPECT_EQ(state.*MoxValueField(missing), 0) << MoxValueName(missing).toStdString();
  }
}

TEST_F(MoxStateReaderTest, ClassTextsComeFromTheClassificationOrArePlaceholders) {
  NarrativeWriters writers;
  writers.compositeClassification = [](int score) {
    return score >= 110 ? QString("High Average") : QString("Average");
  };
  scores.setText("GetMoxPrimaryIndex", {0}, "112").setText("GetMoxPrimaryIndex", {6}, "95");
  ReadMoxScores(sources(), state);
  SetMoxClasses(writers, state);
  EXPECT_EQ(state.ClassAI, "High Average");
  EXPECT_EQ(state.ClassGM, "Average");
  EXPECT_EQ(state.ClassVI, "NO_VI_CLASS");
  EXPECT_EQ(state.ClassAD, "NO_AD_CLASS");
  EXPECT_EQ(state.ClassVD, "NO_VD_CLASS");
  EXPECT_EQ(state.ClassARD, "NO_ARD_CLASS");
}

TEST_F(MoxStateReaderTest, BaseRateBandsAreWrittenInWords) {
  struct Case {
    const char* band;
    const char* text;
  };
  const Case cases[] = {{"15%", "15 percent"},
                        {"1-2%", "between 1 and 2 percent"},
                        {">25%", "more than 25 percent"},
                        {"<1%", "less than 1 percent"},
                        {"NA", "not available"},
                        {"", ""}};
  for (bool simple : {false, true}) {
    const char* getter = simple ? "GetMoxPrimaryIndexSimpDiffFreq" : "GetMoxPrimaryIndexPredMemFreq";
    options.memoryMethod = simple;
    for (const Case& c : cases) {
      for (const char* wm : {c.band, ""}) {
        scores.clear();
        scores.setText(getter, {7}, wm).setText(getter, {2}, c.band).setText(getter, {6}, c.band);
        ReadMoxScores(sources(), state);
        ReadAbilityMemoryBaseRates(sources(), state);
        EXPECT_EQ(state.WMBaseRate, *wm ? c.text : "") << getter << " " << c.band;
        EXPECT_EQ(state.IMMBaseRate, c.text) << getter << " " << c.band << " with WM \"" << wm << "\"";
        EXPECT_EQ(state.GMBaseRate, c.text) << getter << " " << c.band << " with WM \"" << wm << "\"";
      }
    }
  }
}

}  // namespace
