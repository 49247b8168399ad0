/*
 * Tests FillZantState against a ZantTestCase context whose score and phrase tables are set for
 * each case, mostly from the example client, and then checks the resulting state. Filled runs the
 * fill and expects no error box, so any failing step fails the test. Other cases cover rounding,
 * sorting with ties, the choice of compared pair, the order of sums and flags, the education
 * rules, and a failing history getter that undoes only its own step.
 */
#include "zant_fill.h"

#include <gtest/gtest.h>

#include "qt_test_app.h"

#include "fsiq_interpretability.h"
#include "zant_education.h"
#include "zant_example_client.h"
#include "zant_numbers.h"
#include "zant_tables.h"
#include "zant_test_case.h"

namespace {

// Returns the state held by the test case, which FillZantState wrote through the context.
ZantNarrativeState Filled(ZantTestCase& test) {
  NarrativeContext context = test.context();
  FillZantState(context);
  // A prompt here means a step failed; its text is printed to show which one.
  EXPECT_TRUE(test.prompter.asked().empty()) << test.prompter.texts().join("\n").toStdString();
  return test.state();
}

// With empty tables every score reads as 0, so each class is the lowest one and each range the
// lowest range.
TEST(ZantFill, AClientWithoutScoresHasNothingToInterpret) {
  ZantTestCase test;
  const ZantNarrativeState s = Filled(test);
  for (double score : {s.FSIQ, s.VIQ, s.PIQ, s.VCI, s.POI, s.WMI, s.PSI, s.VScore, s.PScore}) {
    EXPECT_EQ(score, 0);
  }
  EXPECT_TRUE(s.PRFSIQ.isEmpty() && s.PRPSI.isEmpty());
  EXPECT_FALSE(s.VIQProrated || s.PIQProrated || s.LNForDigitSpan || s.SSForDigitSymbol || s.OAInPIQ)
      << "a flag the library does not give is not set";
  for (const QString& classText :
       {s.ClassFSIQ, s.ClassVIQ, s.ClassPIQ, s.ClassVCI, s.ClassPOI, s.ClassWMI, s.ClassPSI, s.VScoreClass,
        s.PScoreClass, s.IndexClasses[0], s.IndexClasses[3]}) {
    EXPECT_EQ(classText, "Extremely Low");
  }
  for (const QString& range : {s.VCISubRange, s.POISubRange, s.PSISubRange, s.WMISubRange}) {
    EXPECT_EQ(range, "Far Below Average");
  }
  EXPECT_EQ(s.VPDiff, -1);
  EXPECT_EQ(s.FSIQInterpretable, 0);
  EXPECT_EQ(s.SubtestCount, 0);
  EXPECT_EQ(s.VerbalScores, std::vector<int>(7, 0));
  EXPECT_EQ(s.PerformanceScores, std::vector<int>(7, 0));
  // Seven equal zeros leave the names in their starting order, so the two lists agree.
  EXPECT_EQ(s.VerbalNames, s.VerbalNameOrder) << "equal scores keep their order";
  // The indexes start as POI, PSI, VCI, WMI, and all-zero scores do not move them.
  EXPECT_EQ(s.IndexAbbrevs, (std::array<QString, 4>{"POI", "PSI", "VCI", "WMI"}));
  EXPECT_FALSE(s.VIQUsable || s.PIQUsable || s.VCIUsable || s.POIUsable || s.AnyCaution);
  EXPECT_EQ(s.WMICode, 0);
  EXPECT_EQ(s.PSICode, 0);
  EXPECT_EQ(s.VPSig, "NS");
  EXPECT_EQ(s.VIQPIQRare, "NE R");
  EXPECT_EQ(s.DSBFreq, 0);
  EXPECT_FALSE(s.DSBFreqEntered);
  EXPECT_EQ(s.IntervalLevelText, "95%");
  EXPECT_EQ(s.VerbalMean, 0);
  // No sex value is set, so the word falls to "female".
  EXPECT_EQ(s.SexWord, "female");
}

TEST(ZantFill, TheExampleClientCanBeReadEverywhere) {
  ZantTestCase test;
  SetZantExampleClient(test.scores);
  // A sex value of 1 and a nonzero interval option give "male" and 90% below.
  test.scores.setNumber("GetCaseSexValue", {}, 1);
  test.options.zantConfInterval = 1;
  const ZantNarrativeState s = Filled(test);
  EXPECT_EQ(s.FSIQInterpretable, 1);
  EXPECT_TRUE(s.VIQUsable && s.PIQUsable && s.VCIUsable && s.POIUsable);
  // VIQ 106 and PIQ 101 are both usable, so the IQs are compared and the difference is 5.
  EXPECT_EQ(s.VPDiff, 5);
  EXPECT_EQ(s.VScore, 106);
  EXPECT_EQ(s.PScoreClass, "Average");
  // Sorted from 108 down to 95, with the abbreviations moved alongside.
  EXPECT_EQ(s.IndexScores, (std::array<int, 4>{108, 103, 99, 95}));
  EXPECT_EQ(s.IndexAbbrevs, (std::array<QString, 4>{"VCI", "WMI", "POI", "PSI"}));
  EXPECT_EQ(s.IndexIntervals[0], "101-114") << "the intervals move with their indexes";
  EXPECT_EQ(s.IndexTitles[3], "Processing Speed Index");
  EXPECT_EQ(s.VerbalScores, (std::vector<int>{12, 11, 11, 10, 10, 10, 9}));
  EXPECT_EQ(s.VerbalNames.front(), "Vocabulary");
  EXPECT_EQ(s.VerbalNames.back(), "Comprehension");
  EXPECT_EQ(s.SubtestCount, 14);
  EXPECT_EQ(s.PRFSIQ, "61");
  EXPECT_EQ(s.CIFSIQ, "99-109");
  EXPECT_EQ(s.IntervalLevelText, "90%");
  EXPECT_EQ(s.DSBFreq, 35.0);
  // The text keeps the library's two decimals, while the number reads as 35.
  EXPECT_EQ(s.DSBFreqText, "35.00");
  EXPECT_EQ(s.VerbalMean, 10);
  EXPECT_EQ(s.PerformanceMean, 10);
  EXPECT_EQ(s.VCISubRange, "Average");
  EXPECT_EQ(s.SexWord, "male");
}

TEST(ZantFill, PercentileRanksKeepTheLibrarysText) {
  // The empty rank checks that nothing is put in place of a missing rank.
  for (const char* rank : {"50", "<1", ">99", "<0.1", ">99.9", ""}) {
    ZantTestCase test;
    test.scores.setText("GetZantCompositePR", {zant::FSIQ}, rank);
    EXPECT_EQ(Filled(test).PRFSIQ, rank);
  }
}

TEST(ZantFill, MeansRoundHalfToEvenAndTheBackwardSpanFrequencyLosesItsPercentSign) {
  const struct {
    const char* mean;
    int expected;
  } means[] = {{"10.50", 10}, {"11.50", 12}, {"9.49", 9}, {"", 0}};
  for (const auto& c : means) {
    ZantTestCase test;
    test.scores.setText("GetZantCompositeMean", {zant::VIQ}, c.mean);
    EXPECT_EQ(Filled(test).VerbalMean, c.expected) << c.mean;
  }
  ZantTestCase test;
  test.scores.setText("GetZantLongestDigSpanBackwardFrequency", {}, "1.35%");
  EXPECT_EQ(Filled(test).DSBFreq, 1.35);
  EXPECT_EQ(test.state().DSBFreqText, "1.35") << "printed as the library wrote it";
  EXPECT_TRUE(test.state().DSBFreqEntered);
}

TEST(ZantFill, AMissingSubtestIsCutFromItsScaleButCountsInItsIndexRange) {
  ZantTestCase test;
  SetZantExampleClient(test.scores);
  // Blanking two verbal subtests drops them from the verbal lists and from SubtestCount, 14 to 12.
  // The VCI list keeps Comprehension as 0, which widens its range.
  test.scores.setText("GetZantScaledScore", {zant::Information}, "").setText("GetZantScaledScore", {zant::Comprehension}, "");
  const ZantNarrativeState s = Filled(test);
  EXPECT_EQ(s.VerbalScores, (std::vector<int>{12, 11, 10, 10, 10}));
  EXPECT_EQ(s.VerbalNames,
            (QStringList{"Vocabulary", "Similarities", "Arithmetic", "Digit Span", "Letter-Number Sequencing"}));
  EXPECT_EQ(s.VCISubtestScores, (std::vector<int>{12, 11, 0}));
  EXPECT_EQ(s.VCISubRange, "Average to Far Below Average");
  EXPECT_EQ(s.SubtestCount, 12);
}

TEST(ZantFill, EqualIndexScoresKeepTheirStartingOrder) {
  ZantTestCase test;
  SetZantExampleClient(test.scores);
  test.scores.setText("GetZantCompositeIQIndex", {zant::VCI}, "99");  // ties with POI, which starts first
  const ZantNarrativeState s = Filled(test);
  // VCI at 99 ties with POI, and POI started earlier, so it stays ahead.
  EXPECT_EQ(s.IndexAbbrevs, (std::array<QString, 4>{"WMI", "POI", "VCI", "PSI"}));
  EXPECT_EQ(s.IndexAbilities[1], "nonverbal reasoning abilities");
}

// The evidence is, in order, the FSIQ, the four usable flags and the VIQ-PIQ rarity. The result is
// 1 when both scales are usable and the difference is not rare, 2 when only one scale or both
// indexes remain, and 0 otherwise, including an FSIQ of 0 or 1.
TEST(ZantFill, FsiqInterpretability) {
  const struct {
    const char* name;
    FsiqEvidence evidence;
    int expected;
  } cases[] = {
      {"both scales usable", {104, true, true, false, false, "NE R"}, 1},
      {"both scales usable, rare difference", {104, true, true, true, true, " R "}, 0},
      {"no FSIQ", {0, true, true, true, true, "NE R"}, 0},
      {"FSIQ of 1", {1, true, true, true, true, "NE R"}, 0},
      {"only the verbal scale usable", {104, true, false, false, false, "NE R"}, 2},
      {"only the performance scale usable", {104, false, true, false, false, "NE R"}, 2},
      {"neither scale, both indexes", {104, false, false, true, true, "NE R"}, 2},
      {"neither scale, one index", {104, false, false, true, false, "NE R"}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FsiqInterpretability(c.evidence), c.expected) << c.name;
}

TEST(ZantFill, TheScalesAreComparedThroughBothIqsElseBothIndexes) {
  // VIQ 106, PIQ 101, VCI 108, POI 99. A rare index difference makes its
  // scale unusable; a missing subtest its index and its scale.
  using Comparison = ZantNarrativeState::Comparison;
  const struct {
    const char* name;
    bool verbalRare, performanceRare, vocabularyMissing;
    Comparison compared;
    double verbal, performance, difference;
  } cases[] = {
      {"VIQ and PIQ", false, false, false, Comparison::IQs, 106, 101, 5},
      {"VIQ not usable: VCI and POI", true, false, false, Comparison::Indexes, 108, 99, 9},
      {"PIQ not usable: VCI and POI", false, true, false, Comparison::Indexes, 108, 99, 9},
      {"neither scale nor verbal index usable: none", true, false, true, Comparison::None, 0, 101, -1},
  };
  for (const auto& c : cases) {
    ZantTestCase test;
    SetZantExampleClient(test.scores);
    // The level and frequency are set only for the index pair, so they are checked only when the
    // indexes are compared.
    test.scores.setText("GetZantCompositeDiffSignificanceLevel", {zant::VCI, zant::POI}, ".15")
        .setText("GetZantCompositeDiffFrequency", {zant::VCI, zant::POI}, "38.2%");
    if (c.verbalRare) test.scores.setText("GetZantCompositeDiffFrequency", {zant::VCI, zant::WMI}, "3.0%");
    if (c.performanceRare) test.scores.setText("GetZantCompositeDiffFrequency", {zant::POI, zant::PSI}, "3.0%");
    // Blanking Vocabulary and the VIQ leaves neither the VIQ nor the VCI usable. No pair is
    // compared, VScore falls to the VIQ of 0, and the difference stays -1.
    if (c.vocabularyMissing) {
      test.scores.setText("GetZantScaledScore", {zant::Vocabulary}, "").setText("GetZantCompositeIQIndex", {zant::VIQ}, "");
    }
    const ZantNarrativeState s = Filled(test);
    EXPECT_EQ(s.VPCompared, c.compared) << c.name;
    EXPECT_EQ(s.VScore, c.verbal) << c.name;
    EXPECT_EQ(s.PScore, c.performance) << c.name;
    EXPECT_EQ(s.VPDiff, c.difference) << c.name;
    if (c.compared == Comparison::Indexes) {
      EXPECT_EQ(s.VPLevelText, ".15") << c.name;
      EXPECT_EQ(s.VPSig, "NS") << c.name << ": .15 does not reach the .05 chosen";
      EXPECT_EQ(s.VPFrequencyText, "38.2%") << c.name;
    }
  }
}

// The library's flags describe the last sum it computed: each IQ's sum is
// computed before its flags are read.
TEST(ZantFill, HowTheIqsWereComputedIsReadRightAfterEachSum) {
  // getText records which composite's sum was requested last, and getNumber answers GetZantFlag
  // only for that composite. A fill that read the flags out of order would fail the expectations
  // below.
  class FlagsOfLastSum : public TableScoreSource {
   protected:
    QString getText(std::string_view getter, const std::vector<int>& args) const override {
      if (getter == "GetZantCompositeSumScaledScores") last_ = args.at(0);
      return TableScoreSource::getText(getter, args);
    }
    double getNumber(std::string_view getter, const std::vector<int>& args) const override {
      if (getter != "GetZantFlag") return TableScoreSource::getNumber(getter, args);
      // The VIQ sum sets flag 0 (prorated), the PIQ sum flags 3 and 4.
      const int flag = args.at(0);
      if (last_ == zant::VIQ) return flag == 0 ? 1 : 0;
      if (last_ == zant::PIQ) return flag == 3 || flag == 4 ? 1 : 0;
      return 0;
    }

   private:
    // Mutable because both overrides are const.
    mutable int last_ = -1;
  };
  FlagsOfLastSum scores;
  SetZantExampleClient(scores);
  // Only the scores come from this source; the other fields of sources keep their defaults.
  NarrativeSources sources{.scores = scores};
  ZantTestCase test;
  NarrativeContext context{.sink = test.sink, .tokens = test.sink, .sources = sources, .states = test.states,
                           .writers = test.writers, .prompter = test.prompter};
  FillZantState(context);
  const ZantNarrativeState& s = test.state();
  // After the VIQ sum, flag 0 gives 1 and flag 2 gives 0. After the PIQ sum, flag 1 gives 0 and
  // flags 3 and 4 give 1.
  EXPECT_TRUE(s.VIQProrated);
  EXPECT_FALSE(s.LNForDigitSpan);
  EXPECT_FALSE(s.PIQProrated);
  EXPECT_TRUE(s.SSForDigitSymbol);
  EXPECT_TRUE(s.OAInPIQ);
}

// Buttons 8 and 9 count as degrees, and 10 and 11 as unknown. A row with no choice counts as known
// but not a degree. The parents are unknown only when both rows are 10 or 11.
TEST(ZantEducation, NoChoiceIsKnownAndUnknownIsNot) {
  using Row = PhraseSource::EducationRow;
  const struct {
    const char* name;
    std::optional<int> client, father, mother;
    bool clientDegree, clientKnown, parentDegree, parentKnown;
  } cases[] = {
      {"no row chosen", std::nullopt, std::nullopt, std::nullopt, false, true, false, true},
      {"client unknown", 11, 3, 3, false, false, false, true},
      {"client outside the country", 10, 3, 3, false, false, false, true},
      {"client doctoral degree", 9, 3, 3, true, true, false, true},
      {"client masters degree", 8, 3, 3, true, true, false, true},
      {"father degree, mother unknown", 4, 8, 11, false, true, true, true},
      {"both parents unknown or abroad", 4, 11, 10, false, true, false, false},
      {"one parent unknown, the other not chosen", 4, 11, std::nullopt, false, true, false, true},
  };
  for (const auto& c : cases) {
    TablePhraseSource phrases;
    phrases.setHighestEducation(Row::Client, c.client)
        .setHighestEducation(Row::Father, c.father)
        .setHighestEducation(Row::Mother, c.mother);
    EXPECT_EQ(ClientHasAdvancedDegree(phrases), c.clientDegree) << c.name;
    EXPECT_EQ(ClientEducationKnown(phrases), c.clientKnown) << c.name;
    EXPECT_EQ(ParentHasAdvancedDegree(phrases), c.parentDegree) << c.name;
    EXPECT_EQ(ParentEducationKnown(phrases), c.parentKnown) << c.name;
  }
}

TEST(ZantFill, AHistoryAnswerThatCannotBeReadLosesOnlyItself) {
  ZantTestCase test;
  SetZantExampleClient(test.scores);
  test.phrases.setTruth("HasVisionDifficulty", true)
      .setTruth("HasHearingDifficulty", true)
      .setText("GetProblemSpeech", "X")
      .setText("GetDominantLanguage", "Spanish")
      .failOn("GetProblemAffect");
  NarrativeContext context = test.context();
  FillZantState(context);
  ASSERT_EQ(test.prompter.asked().size(), 1u);
  const Message& box = test.prompter.asked().front();
  EXPECT_EQ(box.title, "STANDARD ERROR!");
  EXPECT_EQ(box.icon, MessageIcon::Critical);
  EXPECT_EQ(box.text,
            "A fatal error occurred in MODULE: modZantInterp PROCEDURE: WriteZANTReport.  \n"
            "The history getter GetProblemAffect failed. (err# 0:Ln# 9).");
  const ZantNarrativeState& s = test.state();
  EXPECT_FALSE(s.AffectFlag) << "the answer that failed is not taken as given";
  EXPECT_TRUE(s.VisionFlag && s.HearingFlag && s.SpeechFlag && s.AnyCaution) << "the other cautions stay";
  EXPECT_EQ(s.Language.otherDominantLanguage, "Spanish");
  EXPECT_EQ(s.FSIQInterpretable, 1) << "the other steps go on";
}

}  // namespace
