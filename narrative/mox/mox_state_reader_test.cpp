// Reading the MOX-III state: options, ability, critical values, base-rate
// bands and class texts, and what a score the library does not give becomes.

#include "mox_state_reader.h"

#include <gtest/gtest.h>

#include "mox_test_fixtures.h"
#include "mox_values.h"
#include "table_score_source.h"
#include "token_value.h"

namespace {

using enum MoxValue;

// Each test fills a table-backed score source and options, then reads into one shared state.
// Repeated reads within a test therefore check that no earlier value survives.
class MoxStateReaderTest : public ::testing::Test {
 protected:
  // Rebuilt on each call from the current fields, so changes to scores or options between reads
  // are seen.
  NarrativeSources sources() const { return {.scores = scores, .options = options}; }

  TableScoreSource scores;
  NarrativeOptions options;
  MoxNarrativeState state;
};

TEST_F(MoxStateReaderTest, SignificanceLevelAndMethodWordFollowTheOptions) {
  struct Case {
    int memAbility;
    bool simpleMethod;
    const char* sigLevel;
    const char* method;
  };
  // Ability option 0 gives ".01" and option 1 gives ".05"; memoryMethod picks "SIMP" over "PRED"
  // on its own.
  const Case cases[] = {{0, false, ".01", "PRED"}, {0, true, ".01", "SIMP"}, {1, false, ".05", "PRED"}};
  for (const Case& c : cases) {
    options.moxMemAbility = c.memAbility;
    options.memoryMethod = c.simpleMethod;
    ReadMoxScores(sources(), state);
    EXPECT_EQ(TokenValue(state.SigLevel).text(), c.sigLevel);
    EXPECT_EQ(state.MethodWord, c.method);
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
  // Options 0, 1 and 2 map to VIQ 104, PIQ 96 and FSIQ 101. Option 3, read right after option 0,
  // checks that name and score are replaced, and that NONE is a score of 0 still marked given.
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
}

// Option 2 reads FSIQ, which the empty table does not give, so IQ is 0 and missing, unlike the
// given 0 of option 3.
TEST_F(MoxStateReaderTest, AnAbilityScoreTheLibraryDoesNotGiveIsMissing) {
  options.zantAbilityIndex = 2;
  ReadMoxScores(sources(), state);
  EXPECT_EQ(state.AbilityScore, 0);
  EXPECT_FALSE(state.has(IQ));
}

// Only a few scores are set, and every other value must read as 0 and missing. Subtest 5 is
// SpatialSpan and 4 is LNS, so {5, 4, 0} is the SpatialSpan–LNS pair at level 0.
TEST_F(MoxStateReaderTest, EmptyScoresAndMissingCriticalValuesAreMarkedMissing) {
  scores.setText("GetMoxPrimaryIndex", {0}, "112").setText("GetMoxPrimaryScaledScore", {5}, "12");
  scores.setText("GetMoxAuditoryCompositePercentile", {0}, "84");
  scores.setNumber("GetMoxAgeGroup", {}, kMoxTestAgeGroup);
  scores.setNumber("GetMoxNormPrimaryIndexDiff", {0, kMoxTestAgeGroup, 0}, 12.6);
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
  for (MoxValue missing : {VI, GM, LNS, AudRec, LSPercentile, CritADVD, CritLM1VPA1}) {
    EXPECT_FALSE(state.has(missing)) << MoxValueName(missing).toStdString();
    // A missing value holds 0 as well as a false flag.
    EXPECT_EQ(state.*MoxValueField(missing), 0) << MoxValueName(missing).toStdString();
  }
}

TEST_F(MoxStateReaderTest, RetentionScoresKeepTheLibrarysTextsAndABoundStaysOnItsSide) {
  // The auditory Retention composite; Faces and Family Pictures percent retention.
  scores.setText("GetMoxAuditoryCompositeSum", {2}, "2").setText("GetMoxAuditoryCompositePercentile", {2}, "1");
  // The leading space in " <1" checks that the percentile text is trimmed while its number stays
  // below 1.
  scores.setText("GetMoxSupplementalScaledScore", {13}, "1").setText("GetMoxSupplementalScaledScorePR", {13}, " <1");
  scores.setText("GetMoxSupplementalScaledScore", {14}, "19").setText("GetMoxSupplementalScaledScorePR", {14}, ">99");
  ReadMoxScores(sources(), state);
  EXPECT_EQ(state.RetentionScore, "2");
  EXPECT_EQ(state.RetentionPercentileText, "1");
  EXPECT_EQ(state.RetentionPercentile, 1);
  EXPECT_EQ(state.FacesRetentionScore, "1");
  EXPECT_EQ(state.FacesRetentionPercentileText, "<1");
  EXPECT_LT(state.FacesRetentionPercentile, 1);
  EXPECT_EQ(state.FamPicRetentionScore, "19");
  EXPECT_GT(state.FamPicRetentionPercentile, 99);
  for (MoxValue given : {RetentionPercentile, FacesRetentionPercentile, FamPicRetentionPercentile}) {
    EXPECT_TRUE(state.has(given)) << MoxValueName(given).toStdString();
  }

  // After clear(), the second read must drop every retention value set by the first.
  scores.clear();
  ReadMoxScores(sources(), state);
  EXPECT_FALSE(state.has(RetentionPercentile)) << "a percentile the library does not give is not a percentile of 0";
  EXPECT_EQ(state.RetentionScore, QString());
}

TEST_F(MoxStateReaderTest, ClassTextsComeFromTheClassificationOrAreEmpty) {
  NarrativeWriters writers;
  // The stub splits at 110, so the two given indexes get different texts.
  writers.compositeClassification = [](int score) {
    return score >= 110 ? QString("High Average") : QString("Average");
  };
  // In the library's order, index 0 is AI and index 6 is GM.
  scores.setText("GetMoxPrimaryIndex", {0}, "112").setText("GetMoxPrimaryIndex", {6}, "95");
  ReadMoxScores(sources(), state);
  SetMoxClasses(writers, state);
  EXPECT_EQ(state.ClassAI, "High Average");
  EXPECT_EQ(state.ClassGM, "Average");
  for (const QString& missing : {state.ClassVI, state.ClassAD, state.ClassVD, state.ClassARD}) {
    EXPECT_EQ(missing, QString());
  }
}

// The rows cover each branch of BaseRateInWords: a plain rate, a range, both bounds, "NA" and
// empty.
TEST(MoxBaseRateWords, BandsAreWrittenInWords) {
  struct Case {
    const char* band;
    const char* text;
  };
  const Case cases[] = {{"15%", "15 percent"},
                        {"1-2%", "between 1 and 2 percent"},
                        {">25%", "more than 25 percent"},
                        {"<1%", "less than 1 percent"},
                        {"NA", "not available"},
                        {"", "not available"}};
  for (const Case& c : cases) EXPECT_EQ(BaseRateInWords(c.band), c.text) << c.band;
}

}  // namespace
