// The memory sentences of the summary: what the MOX-III part found, from its
// state, and never a sentence about an index that could not be computed.

#include "mox_summary.h"

#include <gtest/gtest.h>

#include <functional>

#include "mox_test_fixtures.h"
#include "mox_values.h"
#include "recording_paragraph_sink.h"
#include "scripted_prompter.h"
#include "table_score_source.h"

namespace {

using S = MoxNarrativeState;
using enum MoxValue;

// Builds a full NarrativeContext around a recording sink, which also serves as the token target,
// plus an empty score table, default writers and a scripted prompter. It runs one of the two
// summary writers on a copy of the given state and returns the paragraph keys in the order they
// were appended.
QStringList SummaryKeys(const S& mox, void (*write)(NarrativeContext&)) {
  RecordingParagraphSink sink;
  TableScoreSource scores;
  const NarrativeSources sources{.scores = scores};
  NarrativeStates states;
  states.mox = mox;
  const NarrativeWriters writers;
  ScriptedPrompter prompter;
  NarrativeContext context{
      .sink = sink, .tokens = sink, .sources = sources, .states = states, .writers = writers, .prompter = prompter};
  write(context);
  // The summary writers must decide from the state alone, so any question put to the prompter
  // fails the case.
  EXPECT_TRUE(prompter.asked().empty());
  return sink.keys();
}

// Marks each listed value as not given (value 0, given flag false), so that state.has reports it
// missing and the writer takes the missing key for an index listed here.
void NotGiven(S& s, std::initializer_list<MoxValue> values) {
  for (MoxValue value : values) SetMoxValue(s, value, 0, false);
}

// With average scores no heard/seen difference is reported, so only the three index sentences
// appear. AI 113 against VI 100 is a difference of 13, past the critical value 12.6, and adds
// sum172 (or sum170 when the delayed comparison agrees). AI 112 gives 12 and adds nothing. In the
// opposite-ways case the immediate and delayed winners differ, so two sentences follow, the
// immediate one first. With a caution, every given index takes its caution key (131, 165, 166),
// while a missing index keeps its plain missing key (160, 162).
TEST(MoxSummary, EachIndexOrThatItCouldNotBeComputedThenAHeardSeenDifference) {
  struct Case {
    const char* name;
    std::function<void(S&)> change;
    QStringList keys;
  };
  const Case cases[] = {
      {"all average", [](S&) {}, {"sum130", "sum161", "sum163"}},
      {"General Memory not computed", [](S& s) { NotGiven(s, {AudRec, ARD, GM}); }, {"sum160", "sum161", "sum163"}},
      {"the visual subtests not given",
       [](S& s) { NotGiven(s, {Faces1, FamPic1, Faces2, FamPic2, SpatialSpan, VI, VD, IMM, GM, WM}); },
       {"sum160", "sum162", "sum164"}},
      {"heard above seen, immediate and delayed", [](S& s) { s.AI = 113, s.AD = 113; },
       {"sum130", "sum161", "sum163", "sum170"}},
      {"seen above heard, immediate and delayed", [](S& s) { s.VI = 113, s.VD = 113; },
       {"sum130", "sum161", "sum163", "sum171"}},
      {"heard above seen right after presentation only", [](S& s) { s.AI = 113; },
       {"sum130", "sum161", "sum163", "sum172"}},
      {"seen above heard after a delay only", [](S& s) { s.VD = 113; }, {"sum130", "sum161", "sum163", "sum175"}},
      {"opposite ways", [](S& s) { s.VI = 113, s.AD = 113; }, {"sum130", "sum161", "sum163", "sum173", "sum174"}},
      {"one short of the critical value", [](S& s) { s.AI = 112; }, {"sum130", "sum161", "sum163"}},
      // The cautions of the MOX-III part go with every level the summary gives.
      {"a caution", [](S& s) { s.CautionAreas = {"hearing"}; }, {"sum131", "sum165", "sum166"}},
      {"a caution, General Memory not computed",
       [](S& s) { s.CautionAreas = {"affect"}, NotGiven(s, {AudRec, ARD, GM}); }, {"sum160", "sum165", "sum166"}},
      {"a caution, only Working Memory computed",
       [](S& s) { s.CautionAreas = {"vision"}, NotGiven(s, {Faces1, Faces2, GM, IMM}); },
       {"sum160", "sum162", "sum166"}},
      {"a difference the part does not compare: recognition not given",
       [](S& s) { s.AD = 120, NotGiven(s, {AudRec, ARD, GM}); },
       {"sum160", "sum161", "sum163"}},
  };
  // Each case starts from a fresh average state, so one case's changes never reach the next.
  for (const Case& c : cases) {
    S state = AverageMoxState();
    c.change(state);
    EXPECT_EQ(SummaryKeys(state, WriteMemorySummary), c.keys) << c.name;
  }
}

TEST(MoxSummary, TheAbilityParagraphIsTheOneThePartWrote) {
  struct Case {
    const char* name;
    S state;
    QStringList keys;
  };
  // GM and its ability comparison IQvsGM are both marked not given, which leads the writer to the
  // paragraph numbered 2291 instead of a comparison with both memory indexes.
  S generalNotComputed = WithAbility(AverageMoxState(), 1, 2, 0);
  SetMoxValue(generalNotComputed, GM, 0, false);
  SetMoxValue(generalNotComputed, IQvsGM, 0, false);
  S uninterpreted = WithAbility(AverageMoxState(), 1, 2, 3);
  // With the ability score not interpreted, the writer appends each comparison's paragraph as the
  // scores stand, then sum2300 last. When GM is not computed, only the immediate comparison (2311)
  // precedes it.
  uninterpreted.AbilityScoreNotInterpreted = 1;
  S uninterpretedImmediateOnly = generalNotComputed;
  uninterpretedImmediateOnly.AbilityScoreNotInterpreted = 1;
  const Case cases[] = {
      {"no ability score", AverageMoxState(), {}},
      {"both lower than the ability", WithAbility(AverageMoxState(), 1, 2, 2), {"sum2240"}},
      {"General Memory not computed", generalNotComputed, {"sum2291"}},
      {"an FSIQ not interpreted: the comparisons as they stand, then no conclusion", uninterpreted,
       {"sum2311", "sum2317", "sum2300"}},
      {"an FSIQ not interpreted, General Memory not computed", uninterpretedImmediateOnly, {"sum2311", "sum2300"}},
  };
  // The empty key list of the first case shows that the writer appends nothing when no ability
  // score is chosen.
  for (const Case& c : cases) EXPECT_EQ(SummaryKeys(c.state, WriteAbilityMemorySummary), c.keys) << c.name;
}

}  // namespace
