// The frame's sections on the recording sink: their key sequences, line feeds included.

#include <gtest/gtest.h>

#include <stdexcept>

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

// A recording sink that can refuse one paragraph, as a database without it does.
class FrameSink : public RecordingParagraphSink {
 public:
  // Throws for the key named in refused before recording it, so a refused paragraph never shows
  // among the recorded steps; every other key is recorded as usual.
  void addParagraph(const QString& key) override {
    if (key == refused) throw std::runtime_error("the paragraph cannot be appended");
    RecordingParagraphSink::addParagraph(key);
  }
  // Set to the key that should fail; the summary error test sets "SUM133".
  QString refused;
};

// Owns every sink, source, state, writer and prompter a NarrativeContext is built from. The tests
// change phrases, states and writers after building a context and expect the change to show in the
// next call.
class FrameTest : public ::testing::Test {
 protected:
  // Rebuilds the sources from the current recommendations pointer on each call, so a test that
  // swaps recommendations must call context() again afterwards, as the recommendations tests do.
  NarrativeContext context() {
    sources_.emplace(NarrativeSources{.scores = scores, .phrases = phrases, .recommendations = *recommendations});
    return {.sink = sink, .tokens = sink, .sources = *sources_, .states = states, .writers = writers,
            .prompter = prompter};
  }
  FrameSink sink;
  TableScoreSource scores;
  TablePhraseSource phrases;
  // Starts with nothing ticked; the recommendations tests replace it with ListedRecommendations.
  std::unique_ptr<TickedRecommendations> recommendations = std::make_unique<NoTickedRecommendations>();
  // Kept here so that the sources emplaced by context() live as long as the fixture.
  std::optional<NarrativeSources> sources_;
  NarrativeStates states;
  NarrativeWriters writers;
  ScriptedPrompter prompter;
};

// Only codes 2, 4 and 7 get a title and identification pair from tblZANT, matching kHeadingKeys;
// codes 3 and 5 get no paragraph at all.
TEST_F(FrameTest, HeadingsOfEachCode) {
  struct Case {
    int code;
    QStringList keys;
  };
  const Case cases[] = {{.code = 2, .keys = {"ZANT0027", "ZANT0029"}},
                        {.code = 4, .keys = {"ZANT0025", "ZANT0028"}},
                        {.code = 7, .keys = {"ZANT0026", "ZANT0030"}},
                        {.code = 3, .keys = {}},
                        {.code = 5, .keys = {}}};
  for (const Case& c : cases) {
    sink.clear();
    NarrativeContext frame = context();
    WriteHeadings(ReportCode(c.code), frame);
    // Checking the tblZANT keys and then all keys shows that no paragraph of another table was
    // appended.
    EXPECT_EQ(sink.keys(ParagraphTable::Zant), c.keys) << c.code;
    EXPECT_EQ(sink.keys(), c.keys) << c.code;
  }
}

// With no answers, only the background part stands. A referral reason and one test session answer
// bring in the referral and test session parts with their headings INTR1001 and INTR3001. A line
// feed separates the parts, and none follows the last one.
TEST_F(FrameTest, IntroductionSectionsByWhatIsKnown) {
  // Each writer appends one known key, so the steps show where the frame calls it.
  writers.introductionReferral = [](NarrativeContext& c) { c.sink.addParagraph("INTR1000"); };
  writers.introductionBackground = [](NarrativeContext& c) { c.sink.addParagraph("INTR2000"); };
  writers.introductionTestSession = [](NarrativeContext& c) { c.sink.addParagraph("INTR3005"); };
  NarrativeContext frame = context();
  WriteIntroduction(frame);
  EXPECT_EQ(sink.steps(), QStringList({"table tblIntroduction", "INTR2001", "INTR2000"}));

  sink.clear();
  // GetReferralReasons opens the referral part; GetMotorDifficultyMark, one of the session
  // answers, opens the test session part.
  phrases.setText("GetReferralReasons", "language problems").setText("GetMotorDifficultyMark", "X");
  WriteIntroduction(frame);
  EXPECT_EQ(sink.steps(), QStringList({"table tblIntroduction", "INTR1001", "INTR1000", LF, "INTR2001", "INTR2000", LF,
                                       "INTR3001", "INTR3005"}));

  // A heading stands only over what its writer wrote.
  sink.clear();
  // The background writer now writes nothing, so its heading INTR2001 is dropped as well.
  writers.introductionBackground = [](NarrativeContext&) {};
  // A bare line feed from the session writer is not enough for INTR3001: the expected steps end
  // after the referral part and one line feed.
  writers.introductionTestSession = [](NarrativeContext& c) { c.sink.insertAfter(LF); };
  WriteIntroduction(frame);
  EXPECT_EQ(sink.steps(), QStringList({"table tblIntroduction", "INTR1001", "INTR1000", LF}));
}

// Each of these seventeen getters alone is enough for AnythingKnownOfTestSession; a fresh source
// for every getter shows that no other answer is needed.
TEST_F(FrameTest, EachOfTheSessionAnswersMakesTheTestSessionPart) {
  for (const char* getter : {"GetTimeOfArrival", "GetAttended", "GetOrientationKnown", "GetHandedness", "GetAppearance",
                             "GetWeight", "GetBehaviorProblemList", "GetSpeechKnown", "GetExpressiveKnown",
                             "GetReceptiveKnown", "GetAffectKnown", "GetDominantLanguage", "GetHearingAids",
                             "GetHearingDifficulties", "GetCorrectiveLenses", "GetVisionDifficulties",
                             "GetMotorDifficultyMark"}) {
    TablePhraseSource answers;
    // Rechecked before each getter is set: an empty source knows nothing.
    EXPECT_FALSE(AnythingKnownOfTestSession(answers));
    answers.setText(getter, "X");
    EXPECT_TRUE(AnythingKnownOfTestSession(answers)) << getter;
  }
}

// Known and answered differ. A group's known mark alone makes the session known, but the session
// counts as answered only with a chosen rating or another answer such as arrival time or vision
// difficulties.
TEST_F(FrameTest, ARatingGroupCountsAsAnsweredOnlyWhereOneOfItsRatingsWasChosen) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> answers;
    bool known, answered;
  };
  // A screen never filled in: every group's mark says known, no rating is chosen.
  const std::vector<std::pair<const char*, const char*>> neverFilled = {
      {"GetSpeechKnown", "X"}, {"GetExpressiveKnown", "X"}, {"GetReceptiveKnown", "X"}, {"GetAffectKnown", "X"}};
  // Returns the never-filled screen plus one answer, so each case differs from that screen by
  // exactly that answer.
  auto with = [&](std::pair<const char*, const char*> answer) {
    auto answers = neverFilled;
    answers.push_back(answer);
    return answers;
  };
  // Vision difficulties alone make both checks true, without any group mark.
  const Case cases[] = {
      {"nothing", {}, false, false},
      {"a screen never filled in", neverFilled, true, false},
      {"effort rated no difficulty", with({"GetAffectEffort", "No"}), true, true},
      {"speech rate within normal limits", with({"GetSpeechRate", "within normal limits"}), true, true},
      {"receptive language rated", with({"GetReceptiveRemind", "Occasionally"}), true, true},
      {"arrival given", with({"GetTimeOfArrival", "on time"}), true, true},
      {"vision difficulties given", {{"GetVisionDifficulties", "none"}}, true, true},
  };
  for (const Case& c : cases) {
    TablePhraseSource phrases;
    for (const auto& [getter, text] : c.answers) phrases.setText(getter, text);
    EXPECT_EQ(AnythingKnownOfTestSession(phrases), c.known) << c.what;
    EXPECT_EQ(AnythingAnsweredOfTestSession(phrases), c.answered) << c.what;
  }
}

// What the ZANT-III part decided, as the summary reads it from the state.
struct ZantDecisions {
  // As the case names show, 1 is read as an interpretable FSIQ, 2 as interpretable in part and 0
  // as not interpretable.
  int fsiqInterpretable = 0;
  int subtestCount = 0;
  bool viqUsable = false, piqUsable = false, vciUsable = false, poiUsable = false;
  bool vpSignificant = false;
  // Copied into VCIAllSignificant; the case that sets it expects SUM146 at the end.
  bool vciAllApart = false;
};

struct SummaryCase {
  const char* name;
  int code;
  // The loop copies indexes 0 to 6 into VIQ through PSI, so the order must match the comment.
  std::array<int, 7> composites = {};  // VIQ, PIQ, FSIQ, VCI, POI, WMI, PSI; 0 is missing
  ZantDecisions zant = {};
  double ability = 0;
  int iqVsImm = 0, iqVsGm = 0;  // 0: not determined
  QStringList afterHeading;  // the steps after "table tblSummary", "SUM100", "\n"
  bool fsiqNotInterpreted = false;   // the ability is an FSIQ the report gives but does not interpret
  QStringList memoryCautions = {};   // what the MOX-III part cautioned about
};

// Each case fills the ZANT-III and MOX-III states by hand, with no score in the library, and
// expects the exact steps that follow the summary heading.
TEST_F(FrameTest, SummaryOfEachCase) {
  // Code 7 gets this block after any ZANT-III steps. Code 2 gets only sum130, sum161 and sum163,
  // with no line feeds and no sum155.
  const QStringList memory = {"\n", "\n", "sum130", "sum161", "sum163", "\n", "\n", "sum155"};
  // ZANT-III steps come first, then the memory block, then the ability comparison; "two indexes
  // missing" expects SUM133, SUM144, SUM145 and then the memory block.
  const auto withMemory = [&](QStringList steps, QStringList more = {}) { return steps + memory + more; };
  const std::array<int, 7> all = {100, 104, 102, 101, 103, 99, 97};
  // Every scale is usable and the FSIQ is interpretable, with 14 subtests.
  const ZantDecisions readable{.fsiqInterpretable = 1, .subtestCount = 14, .viqUsable = true, .piqUsable = true,
                               .vciUsable = true, .poiUsable = true};
  // sum2250 needs both an ability score and both comparisons: the no-ability case and the
  // undetermined case lose it. With the FSIQ not interpreted, comparisons 1 and 1 give sum2310 and
  // sum2315, while 2 and 3 give sum2311 and sum2317, each followed by sum2300.
  const SummaryCase cases[] = {
      // The MOX-III-only summary gives the ability against memory as the combined one does.
      {.name = "MOX-III only", .code = 2, .composites = all, .zant = readable, .ability = 104, .iqVsImm = 2, .iqVsGm = 3, .afterHeading = {"sum130", "sum161", "sum163", "sum2250"}},
      {.name = "MOX-III only, an FSIQ not interpreted", .code = 2, .composites = all, .ability = 104, .iqVsImm = 2,
       .iqVsGm = 3, .afterHeading = {"sum130", "sum161", "sum163", "sum2311", "sum2317", "sum2300"},
       .fsiqNotInterpreted = true},
      {.name = "both batteries, an FSIQ not interpreted, General Memory alike", .code = 7, .ability = 104,
       .iqVsImm = 1, .iqVsGm = 1, .afterHeading = withMemory({}, {"sum2310", "sum2315", "sum2300"}),
       .fsiqNotInterpreted = true},
      {.name = "MOX-III only, with the part's cautions", .code = 2, .afterHeading = {"sum131", "sum165", "sum166"},
       .memoryCautions = {"hearing", "language background"}},
      {.name = "no ZANT-III score at all", .code = 7, .afterHeading = withMemory({})},
      {.name = "ability higher than immediate, lower than general memory", .code = 7, .ability = 104, .iqVsImm = 2,
       .iqVsGm = 3, .afterHeading = withMemory({}, {"sum2250"})},
      {.name = "no ability score chosen", .code = 7, .iqVsImm = 2, .iqVsGm = 3, .afterHeading = withMemory({})},
      {.name = "a memory state not determined", .code = 7, .ability = 104, .iqVsGm = 3,
       .afterHeading = withMemory({})},
      {.name = "FSIQ interpretable, both IQs speak", .code = 4, .composites = all, .zant = readable,
       .afterHeading = {"SUM111", "SUM116", "SUM119", "SUM137"}},
      {.name = "FSIQ in part, the VCI speaks for the verbal scale", .code = 4, .composites = all,
       .zant = {.fsiqInterpretable = 2, .subtestCount = 14, .piqUsable = true, .vciUsable = true, .poiUsable = true},
       .afterHeading = {"SUM112", "SUM117", "SUM119", "SUM137"}},
      {.name = "FSIQ not interpretable, the POI speaks, the difference significant", .code = 4, .composites = all,
       .zant = {.subtestCount = 14, .viqUsable = true, .vciUsable = true, .poiUsable = true, .vpSignificant = true},
       .afterHeading = {"SUM122", "SUM116", "SUM120", "SUM124", "SUM137"}},
      {.name = "neither the VIQ nor the VCI can be read, the VCI's subtests all apart", .code = 4, .composites = all,
       .zant = {.fsiqInterpretable = 2, .subtestCount = 14, .piqUsable = true, .poiUsable = true, .vciAllApart = true},
       .afterHeading = {"SUM112", "SUM118", "SUM119", "SUM137", "SUM146"}},
      {.name = "no FSIQ, VIQ and PIQ present but not readable", .code = 4, .composites = {95, 88, 0, 0, 0, 0, 0},
       .zant = {.subtestCount = 9}, .afterHeading = {"SUM133", "SUM118", "SUM121"}},
      {.name = "no FSIQ, no VIQ, the VCI readable", .code = 4, .composites = {0, 88, 0, 101, 95, 0, 0},
       .zant = {.subtestCount = 9, .piqUsable = true, .vciUsable = true, .poiUsable = true},
       // The VCI, given in place of the VIQ, is not given again among the indexes.
       .afterHeading = {"SUM133", "SUM117", "SUM119", "SUM142"}},
      {.name = "one index missing: POI", .code = 4, .composites = {0, 0, 0, 110, 0, 98, 85},
       .zant = {.subtestCount = 8}, .afterHeading = {"SUM133", "SUM140"}},
      {.name = "one index missing: WMI", .code = 4, .composites = {0, 0, 0, 110, 95, 0, 85},
       .zant = {.subtestCount = 8}, .afterHeading = {"SUM133", "SUM138"}},
      {.name = "two indexes missing", .code = 7, .composites = {0, 0, 0, 110, 0, 98, 0}, .zant = {.subtestCount = 6},
       .afterHeading = withMemory({"SUM133", "SUM144", "SUM145"})},
  };
  for (const SummaryCase& c : cases) {
    sink.clear();
    // The library gives no score: the summary reads what the ZANT-III part read.
    scores.clear();
    // Reset for each case, so that no decision from an earlier case carries over.
    states = {};
    ZantNarrativeState& zant = states.zant;
    // Set in every case here; the error test shows that without it no ZANT-III sentence is
    // written.
    zant.CompositesRead = true;
    zant.VIQ = c.composites[0];
    zant.PIQ = c.composites[1];
    zant.FSIQ = c.composites[2];
    zant.VCI = c.composites[3];
    zant.POI = c.composites[4];
    zant.WMI = c.composites[5];
    zant.PSI = c.composites[6];
    zant.FSIQInterpretable = c.zant.fsiqInterpretable;
    zant.SubtestCount = c.zant.subtestCount;
    zant.VIQUsable = c.zant.viqUsable;
    zant.PIQUsable = c.zant.piqUsable;
    zant.VCIUsable = c.zant.vciUsable;
    zant.POIUsable = c.zant.poiUsable;
    zant.VCIAllSignificant = c.zant.vciAllApart;
    // The comparison is always of the IQs here; only its significance, "S" or "NS", changes with
    // the case.
    zant.VPCompared = ZantNarrativeState::Comparison::IQs;
    zant.VPSig = c.zant.vpSignificant ? "S" : "NS";
    // The case's two memory comparisons are set over AverageMoxState; the ability score and the
    // missing flag are written on top of that.
    states.mox = WithAbility(AverageMoxState(), 1, c.iqVsImm, c.iqVsGm);
    states.mox.AbilityScore = c.ability;
    // Only a zero immediate-memory comparison is flagged missing; every case whose iqVsGm is 0
    // also has iqVsImm 0.
    if (c.iqVsImm == 0) states.mox.missing.set(static_cast<std::size_t>(MoxValue::IQvsIMM));
    states.mox.AbilityScoreNotInterpreted = c.fsiqNotInterpreted ? 1 : 0;
    // With the cautions hearing and language background, the expected steps are sum131, sum165 and
    // sum166, in place of sum130, sum161 and sum163.
    states.mox.CautionAreas = c.memoryCautions;
    NarrativeContext frame = context();
    WriteSummary(ReportCode(c.code), frame);
    // Every summary opens with the tblSummary table, SUM100 and a line feed.
    EXPECT_EQ(sink.steps(), QStringList({"table tblSummary", "SUM100", LF}) + c.afterHeading) << c.name;
  }
  // No case shows a message or asks anything.
  EXPECT_TRUE(prompter.asked().empty());
}

// Unread composites make the summary skip ZANT-III altogether. A refused paragraph shows one plain
// "Error writing summary" box, and the memory part still follows.
TEST_F(FrameTest, ASummaryErrorIsToldAndTheSummaryGoesOn) {
  // Scores the ZANT-III part could not read decide nothing: no ZANT-III sentence rests on them.
  states.zant.SubtestCount = 14;
  states.zant.VCIUsable = true;
  states.mox = AverageMoxState();
  // Matches the steps a case with no ZANT-III sentence expects: the heading, two line feeds, the
  // memory block, then sum155.
  const QStringList withoutZant = {"table tblSummary", "SUM100", LF, LF, LF, "sum130", "sum161", "sum163", LF, LF,
                                   "sum155"};
  NarrativeContext frame = context();
  WriteSummary(kBothInterpretiveReport, frame);
  EXPECT_EQ(sink.steps(), withoutZant);
  EXPECT_TRUE(prompter.asked().empty());

  // A paragraph that cannot be appended is told, and the summary goes on.
  sink.clear();
  // The composites are now read and no scale is usable, so the summary tries SUM133, which the
  // sink refuses.
  states.zant.CompositesRead = true;
  states.zant.VCIUsable = false;
  sink.refused = "SUM133";
  WriteSummary(kBothInterpretiveReport, frame);
  // The steps are the same as before: the refused paragraph is not recorded, and the memory part
  // is still written.
  EXPECT_EQ(sink.steps(), withoutZant);
  EXPECT_EQ(prompter.texts(), QStringList({"Error writing summary"}));
  // The box carries no icon.
  EXPECT_EQ(prompter.asked()[0].icon, MessageIcon::None);
}

// With nothing ticked, the section writes nothing at all and returns false.
TEST_F(FrameTest, RecommendationsOnlyWhenSomethingIsTicked) {
  NarrativeContext frame = context();
  EXPECT_FALSE(WriteRecommendations(frame));
  EXPECT_TRUE(sink.steps().isEmpty()) << "not even REC000";

  // After the swap a new context is needed, because context() reads the pointer when it is called.
  recommendations = std::make_unique<ListedRecommendations>(QStringList({"RECMEMAUD12", "RECREAD7"}));
  NarrativeContext ticked = context();
  EXPECT_TRUE(WriteRecommendations(ticked));
  // Two line feeds and REC000 come first, then each ticked key after its own line feed, in ticked
  // order.
  EXPECT_EQ(sink.steps(), QStringList({"table tblRecommend", LF, LF, "REC000", LF, "RECMEMAUD12", LF, "RECREAD7"}));
}

// RECCRISIS follows the last RECDEPRESS or RECANXIETY key, only once and before any later key;
// with none of those keys ticked it is absent.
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
    // Each written key, RECCRISIS included, follows its own line feed.
    for (const QString& key : c.written) expected << LF << key;
    EXPECT_EQ(sink.steps(), expected) << c.ticked.join(' ').toStdString();
  }
}

}  // namespace
