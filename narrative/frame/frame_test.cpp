// The frame's sections on the recording sink: their key sequences, line feeds included.

#include <gtest/gtest.h>

#include "headings.h"
#include "qt_test_app.h"
#include "introduction_frame.h"
#include "mox_test_fixtures.h"
#include "recommendations_section.h"
#include "recording_paragraph_sink.h"
#include "scripted_prompter.h"
#include "summary.h"
#include "table_phrase_source.h"
#include "table_score_source.h"

namespace {

const QString LF = QStringLiteral("\n");

class FrameTest : public ::testing::Test {
 protected:
  NarrativeContext context() {
    sources_.emplace(NarrativeSources{.scores = scores, .phrases = phrases, .recommendations = *recommendations});
    return {.sink = sink, .tokens = sink, .sources = *sources_, .states = states, .writers = writers,
            .prompter = prompter};
  }
  // The ZANT-III composites 0 to 6: VIQ, PIQ, FSIQ, VCI, POI, WMI, PSI; 0 is missing.
  void setComposites(std::array<int, 7> values) {
    for (int composite = 0; composite < 7; ++composite) {
      if (values[composite] > 0) scores.setText("GetZantCompositeIQIndex", {composite}, QString::number(values[composite]));
    }
  }

  RecordingParagraphSink sink;
  TableScoreSource scores;
  TablePhraseSource phrases;
  std::unique_ptr<TickedRecommendations> recommendations = std::make_unique<NoTickedRecommendations>();
  std::optional<NarrativeSources> sources_;
  NarrativeStates states;
  NarrativeWriters writers;
  ScriptedPrompter prompter;
};

TEST_F(FrameTest, HeadingsOfEachCode) {
  struct Case {
    int code;
    QStringList keys;
  };
  const Case cases[] = {{2, {"ZANT0027", "ZANT0029"}}, {4, {"ZANT0025", "ZANT0028"}},
                        {7, {"ZANT0026", "ZANT0030"}}, {3, {}}, {5, {}}};
  for (const Case& c : cases) {
    sink.clear();
    NarrativeContext frame = context();
    WriteHeadings(c.code, frame);
    EXPECT_EQ(sink.keys(ParagraphTable::Zant), c.keys) << c.code;
    EXPECT_EQ(sink.keys(), c.keys) << c.code;
  }
}

TEST_F(FrameTest, IntroductionSectionsByWhatIsKnown) {
  writers.introductionReferral = [](NarrativeContext& c) { c.sink.addParagraph("INTR1000"); };
  writers.introductionBackground = [](NarrativeContext& c) { c.sink.addParagraph("INTR2000"); };
  writers.introductionTestSession = [](NarrativeContext& c) { c.sink.addParagraph("INTR3005"); };
  NarrativeContext frame = context();
  WriteIntroduction(frame);
  EXPECT_EQ(sink.steps(), QStringList({"table tblIntroduction", "INTR2001", "INTR2000"}));

  sink.clear();
  phrases.setText("GetReferralReasons", "language problems").setText("GetMotorDifficultyMark", "X");
  WriteIntroduction(frame);
  EXPECT_EQ(sink.steps(), QStringList({"table tblIntroduction", "INTR1001", "INTR1000", LF, "INTR2001", "INTR2000", LF,
                                       "INTR3001", "INTR3005"}));
}

TEST_F(FrameTest, EachOfTheSessionAnswersMakesTheTestSessionPart) {
  for (const char* getter : {"GetTimeOfArrival", "GetAttended", "GetOrientationKnown", "GetHandedness", "GetAppearance",
                             "GetWeight", "GetBehaviorProblemList", "GetSpeechKnown", "GetExpressiveKnown",
                             "GetReceptiveKnown", "GetAffectKnown", "GetDominantLanguage", "GetHearingAids",
                             "GetHearingDifficulties", "GetCorrectiveLenses", "GetVisionDifficulties",
                             "GetMotorDifficultyMark"}) {
    TablePhraseSource answers;
    EXPECT_FALSE(AnythingKnownOfTestSession(answers));
    answers.setText(getter, "X");
    EXPECT_TRUE(AnythingKnownOfTestSession(answers)) << getter;
  }
}

struct SummaryCase {
  const char* name;
  int code;
  std::array<int, 7> composites;  // VIQ, PIQ, FSIQ, VCI, POI, WMI, PSI
  int fsiqCheck;
  int pattern;
  bool viqUsable, piqUsable, vciUsable, poiUsable;
  double ability;
  int iqVsImm, iqVsGm;
  QStringList afterHeading;  // the steps after "table tblSummary", "SUM100", "\n"
};

TEST_F(FrameTest, SummaryOfEachCase) {
  const QStringList memory = {"\n", "\n", "sum130", "sum161", "sum163", "\n", "\n", "sum155"};
  const auto withMemory = [&](QStringList steps, QStringList more = {}) { return steps + memory + more; };
  const SummaryCase cases[] = {
      {"MOX-III only", 2, {100, 100, 100, 100, 100, 100, 100}, 1, 6, true, true, true, true, 104, 2, 3, {"sum130", "sum161", "sum163"}},
      {"no ZANT-III score at all", 7, {}, 0, 0, false, false, false, false, 0, 0, 0, withMemory({})},
      {"ability higher than immediate, lower than general memory", 7, {}, 0, 0, false, false, false, false, 104, 2,
       3, withMemory({}, {"sum2250"})},
      {"no ability score chosen", 7, {}, 0, 0, false, false, false, false, 0, 2, 3, withMemory({})},
      {"a memory state not determined", 7, {}, 0, 0, false, false, false, false, 104, 0, 3, withMemory({})},
      {"FSIQ interpretable, both scales speak", 4, {100, 104, 102, 101, 103, 99, 97}, 1, 6, true, true, true, true,
       0, 0, 0, {"SUM111", "SUM123", "SUM137"}},
      {"FSIQ in part, only the performance scale speaks", 4, {100, 104, 102, 0, 0, 0, 0}, 2, 0, false, true, true,
       true, 0, 0, 0, {"SUM111", "SUM113"}},
      {"FSIQ not interpretable, only the verbal scale speaks", 4, {100, 104, 102, 0, 0, 0, 0}, 0, 0, true, false,
       true, true, 0, 0, 0, {"SUM122", "SUM114"}},
      {"FSIQ not interpretable, neither scale speaks", 4, {100, 104, 102, 0, 0, 0, 0}, 0, 0, false, false, true,
       true, 0, 0, 0, {"SUM122", "SUM115"}},
      {"no FSIQ, VIQ and PIQ present", 4, {95, 88, 0, 0, 0, 0, 0}, 0, 0, false, false, false, false, 0, 0, 0,
       {"SUM134", "SUM136"}},
      {"no FSIQ, only PIQ present", 4, {0, 88, 0, 0, 0, 0, 0}, 0, 0, false, false, false, false, 0, 0, 0,
       {"SUM136"}},
      {"indexes apart in pattern 4", 4, {0, 0, 0, 112, 100, 98, 85}, 0, 4, false, false, false, false, 0, 0, 0,
       {"SUM137"}},
      {"one index missing: POI", 4, {0, 0, 0, 110, 0, 98, 85}, 0, 23, false, false, false, false, 0, 0, 0,
       {"SUM140"}},
      {"one index missing: WMI", 4, {0, 0, 0, 110, 95, 0, 85}, 0, 43, false, false, false, false, 0, 0, 0,
       {"SUM138"}},
      {"two indexes missing", 7, {0, 0, 0, 110, 0, 98, 0}, 0, 22, false, false, false, false, 0, 0, 0,
       withMemory({"SUM144", "SUM145"})},
  };
  for (const SummaryCase& c : cases) {
    sink.clear();
    scores.clear();
    setComposites(c.composites);
    writers.checkFSIQ = [&](const PassInputs&) { return c.fsiqCheck; };
    writers.indexPattern = [&](const PassInputs&) { return c.pattern; };
    states = {};
    states.zant.VIQUsable = c.viqUsable;
    states.zant.PIQUsable = c.piqUsable;
    states.zant.VCIUsable = c.vciUsable;
    states.zant.POIUsable = c.poiUsable;
    states.mox = WithAbility(AverageMoxState(), 1, c.iqVsImm, c.iqVsGm);
    states.mox.AbilityScore = c.ability;
    if (c.iqVsImm == 0) states.mox.missing.set(static_cast<std::size_t>(MoxValue::IQvsIMM));
    NarrativeContext frame = context();
    WriteSummary(c.code, frame);
    EXPECT_EQ(sink.steps(), QStringList({"table tblSummary", "SUM100", LF}) + c.afterHeading) << c.name;
    EXPECT_EQ(states.zant.FSIQ, c.code == 2 ? 0 : c.composites[2]) << c.name << ": the FSIQ read is stored";
  }
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(FrameTest, ASummaryErrorIsToldAndTheSummaryGoesOn) {
  scores.failOn("GetZantCompositeIQIndex");
  writers.checkFSIQ = [](const PassInputs&) -> int { throw std::runtime_error("no check"); };
  states.mox = AverageMoxState();
  NarrativeContext frame = context();
  WriteSummary(7, frame);
  EXPECT_EQ(sink.steps(), QStringList({"table tblSummary", "SUM100", LF, LF, LF, "sum130", "sum161", "sum163", LF, LF,
                                       "sum155"}));
  EXPECT_EQ(prompter.texts(), QStringList({"Error writing summary", "Error writing summary", "Error writing summary"}));
  EXPECT_EQ(prompter.asked()[0].icon, MessageIcon::None);
}

TEST_F(FrameTest, RecommendationsOnlyWhenSomethingIsTicked) {
  NarrativeContext frame = context();
  EXPECT_FALSE(WriteRecommendations(frame));
  EXPECT_TRUE(sink.steps().isEmpty()) << "not even REC000";

  recommendations = std::make_unique<ListedRecommendations>(QStringList({"RECMEMAUD12", "RECREAD7"}));
  NarrativeContext ticked = context();
  EXPECT_TRUE(WriteRecommendations(ticked));
  EXPECT_EQ(sink.steps(), QStringList({"table tblRecommend", LF, LF, "REC000", LF, "RECMEMAUD12", LF, "RECREAD7"}));
}

TEST_F(FrameTest, TheCrisisHelpFollowsTheLastRecommendationForMoodOrWorryOnce) {
  struct Case {
    QStringList ticked;
    QStringList written;
  };
  const Case cases[] = {
      {{"RECMEMAUD12", "RECREAD7"}, {"RECMEMAUD12", "RECREAD7"}},
      {{"RECDEPRESS1"}, {"RECDEPRESS1", "RECCRISIS"}},
      {{"RECDEPRESS2", "RECDEPRESS4", "RECANXIETY3", "RECDISTRACT2"},
       {"RECDEPRESS2", "RECDEPRESS4", "RECANXIETY3", "RECCRISIS", "RECDISTRACT2"}},
      {{"RECMEMVIS1", "RECANXIETY6", "RECHOME2"}, {"RECMEMVIS1", "RECANXIETY6", "RECCRISIS", "RECHOME2"}},
  };
  for (const Case& c : cases) {
    sink.clear();
    recommendations = std::make_unique<ListedRecommendations>(c.ticked);
    NarrativeContext frame = context();
    EXPECT_TRUE(WriteRecommendations(frame));
    QStringList expected = {"table tblRecommend", LF, LF, "REC000"};
    for (const QString& key : c.written) expected << LF << key;
    EXPECT_EQ(sink.steps(), expected) << c.ticked.join(' ').toStdString();
  }
}

}  // namespace
