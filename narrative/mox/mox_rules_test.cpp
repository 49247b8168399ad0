// The MOX-III rules, one table of cases per section. Each case starts from a
// client whose scores are all average and agree, changes a few values, and
// lists the section's keys that the rules then write.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "mox_ability_memory.h"
#include "mox_report.h"
#include "mox_rule_sections.h"
#include "mox_test_fixtures.h"
#include "mox_values.h"
#include "recording_paragraph_sink.h"

namespace {

using S = MoxNarrativeState;
using enum MoxValue;

// One case: a name printed on failure, a change to the average state, and the keys the section is
// expected to write.
struct Case {
  const char* name;
  // Applied to a fresh AverageMoxState for each case, so no case's changes reach another.
  std::function<void(S&)> change;
  // Compared in full, so order and count both matter. An empty list means the section writes
  // nothing, not even its opening.
  QStringList keys;
};

// Marks the value as not given. Rules that list it then never hold, whatever number is stored.
void Missing(S& s, MoxValue value) { SetMoxValue(s, value, 0, false); }

// Runs one section alone. keys() holds only the paragraph keys, so the blank lines a table ends
// with do not appear in the expected lists.
QStringList KeysOf(const std::vector<MoxStep>& section, const S& state) {
  RecordingParagraphSink sink;
  RunMoxSteps(section, state, sink);
  return sink.keys();
}

// Each case starts again from the average state. The case name goes into the failure message,
// because the key lists alone do not say which case failed.
void CheckSection(const std::vector<MoxStep>& section, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    S state = AverageMoxState();
    c.change(state);
    EXPECT_EQ(KeysOf(section, state), c.keys) << c.name;
  }
}

// The library's comparison codes used by the ability helper: 1 equal, 2 ability higher, 3 ability
// lower.
TEST(MoxRules, WorkingMemory) {
  // The library's comparison of the ability with Working Memory (1 equal, 2
  // ability higher, 3 ability lower).
  const auto ability = [](int comparison) { return [=](S& s) { s = WithAbility(s, comparison, 1, 1); }; };
  // The WM cases step across each ScoreBand boundary (69/70, 109/110, 129/130). The span cases
  // show that a difference equal to the critical value counts and one short of it does not. With
  // the critical value missing, no rule holds, so the opening mox10 is not written either.
  CheckSection(
      WorkingMemoryRules(),
      {
          {"all average", [](S&) {}, {"mox10", "mox30"}},
          {"spans apart, the worked example",
           [](S& s) { s.SpatialSpan = 12, s.LNS = 8, s.WM = 104; },
           {"mox10", "mox80"}},
          {"with an ability score",
           [](S& s) { s.SpatialSpan = 12, s.LNS = 8, s.WM = 104, s = WithAbility(s, 2, 1, 1); },
           {"mox10", "mox80", "mox95"}},
          {"WM 69", [](S& s) { s.WM = 69; }, {"mox10", "mox15"}},
          {"WM 70", [](S& s) { s.WM = 70; }, {"mox10", "mox20"}},
          {"WM 109", [](S& s) { s.WM = 109; }, {"mox10", "mox30"}},
          {"WM 110", [](S& s) { s.WM = 110; }, {"mox10", "mox35"}},
          {"WM 129", [](S& s) { s.WM = 129; }, {"mox10", "mox40"}},
          {"WM 130", [](S& s) { s.WM = 130; }, {"mox10", "mox41"}},
          {"LNS above, WM 69", [](S& s) { s.LNS = 14, s.WM = 69; }, {"mox10", "mox125"}},
          {"LNS above, WM 130", [](S& s) { s.LNS = 14, s.WM = 130; }, {"mox10", "mox151"}},
          {"span difference equal to an integral critical value",
           [](S& s) { s.SpatialSpan = 13, s.CritSSLNS = 3; },
           {"mox10", "mox80"}},
          {"span difference one short of it", [](S& s) { s.SpatialSpan = 12, s.CritSSLNS = 3; }, {"mox10", "mox30"}},
          {"ability higher than WM", ability(2), {"mox10", "mox30", "mox45"}},
          {"ability and WM equal", ability(1), {"mox10", "mox30", "mox50"}},
          {"ability lower than WM", ability(3), {"mox10", "mox30", "mox55"}},
          {"LNS above, ability lower", [](S& s) { s.LNS = 14, s = WithAbility(s, 3, 1, 1); },
           {"mox10", "mox140", "mox165"}},
          {"no ability compared", [](S& s) { s.WM = 70; }, {"mox10", "mox20"}},
          {"Spatial Span not given", [](S& s) { Missing(s, SpatialSpan), Missing(s, WM); }, {"mox10", "mox11"}},
          {"WM missing with both spans scored", [](S& s) { Missing(s, WM); }, {"mox10", "mox12"}},
          {"span critical value missing: nothing to open", [](S& s) { Missing(s, CritSSLNS); }, {}},
      });
}

// Section 2 with the ability against immediate and general memory.
QStringList MemoryKeys(const S& state) {
  // This section is written by two writers into one sink, the table first and then the
  // ability-memory rules, as in the report.
  RecordingParagraphSink sink;
  RunMoxSteps(ImmediateAndGeneralMemoryRules(), state, sink);
  WriteAbilityMemoryRules(state, sink);
  return sink.keys();
}

// IMM and GM step across the score bands, and the critical-value cases show a difference reaching
// the critical value counts while one less does not.
TEST(MoxRules, ImmediateAndGeneralMemory) {
  // Also the expectation for changes that must alter nothing, such as GM 109, which is still band
  // 4, or a difference one short of its critical value.
  const QStringList average = {"mox200", "mox240", "MOX2110", "MOX2125", "MOX2190"};
  // The values are copied: an initializer_list's array ends with the call that made it.
  const auto notGiven = [](std::initializer_list<MoxValue> list) {
    // Each value in the list is marked not given, in turn.
    return [values = std::vector<MoxValue>(list)](S& s) {
      for (MoxValue value : values) Missing(s, value);
    };
  };
  // The notGiven cases mark together the values the library leaves missing along with a subtest.
  // For example, without Family Pictures I, VI and IMM are missing as well, and AI is described
  // alone.
  const Case cases[] = {
      {"all average", [](S&) {}, average},
      {"IMM 69", [](S& s) { s.IMM = 69; }, {"mox200", "mox210", "MOX2110", "MOX2125", "MOX2190"}},
      {"IMM 70", [](S& s) { s.IMM = 70; }, {"mox200", "mox220", "MOX2110", "MOX2125", "MOX2190"}},
      {"IMM 110", [](S& s) { s.IMM = 110; }, {"mox200", "mox250", "MOX2110", "MOX2125", "MOX2190"}},
      {"IMM 130", [](S& s) { s.IMM = 130; }, {"mox200", "mox261", "MOX2110", "MOX2125", "MOX2190"}},
      {"GM 69", [](S& s) { s.GM = 69; }, {"mox200", "mox240", "MOX2110", "MOX2114", "MOX2190"}},
      {"GM 70", [](S& s) { s.GM = 70; }, {"mox200", "mox240", "MOX2110", "MOX2115", "MOX2190"}},
      {"GM 109", [](S& s) { s.GM = 109; }, average},
      {"GM 110", [](S& s) { s.GM = 110; }, {"mox200", "mox240", "MOX2110", "MOX2130", "MOX2190"}},
      {"GM 129", [](S& s) { s.GM = 129; }, {"mox200", "mox240", "MOX2110", "MOX2135", "MOX2190"}},
      {"GM 130", [](S& s) { s.GM = 130; }, {"mox200", "mox240", "MOX2110", "MOX2140", "MOX2190"}},
      {"AI above VI by an integral critical value",
       [](S& s) { s.AI = 112, s.CritAIVI = 12; },
       {"mox200", "mox240", "MOX2100", "MOX2125", "MOX2190"}},
      {"VI above AI by it",
       [](S& s) { s.VI = 112, s.CritAIVI = 12; },
       {"mox200", "mox240", "MOX2105", "MOX2125", "MOX2190"}},
      {"AI above VI by one less", [](S& s) { s.AI = 111, s.CritAIVI = 12; }, average},
      {"AI above VI, auditory and visual scatter",
       [](S& s) { s.AI = 115, s.LM1 = 14, s.Faces1 = 6; },
       {"mox200", "mox240", "MOX2101", "MOX2125", "MOX2190"}},
      {"VI above AI, visual scatter",
       [](S& s) { s.VI = 115, s.FamPic1 = 14; },
       {"mox200", "mox240", "MOX2107", "MOX2125", "MOX2190"}},
      {"immediate equal, auditory scatter at 3.5",
       [](S& s) { s.LM1 = 13.5; },
       {"mox200", "mox240", "MOX2113", "MOX2125", "MOX2190"}},
      {"AD above VD by the critical value 13",
       [](S& s) { s.AD = 113; },
       {"mox200", "mox240", "MOX2110", "MOX2125", "MOX2150"}},
      {"VD above AD, visual delayed scatter",
       [](S& s) { s.VD = 120, s.Faces2 = 15; },
       {"mox200", "mox240", "MOX2110", "MOX2125", "MOX2180"}},
      {"delayed equal, recognition apart from LM2 only",
       [](S& s) { s.AudRec = 14, s.CritAudRecVPA2 = 5; },
       {"mox200", "mox240", "MOX2110", "MOX2125", "MOX2193"}},
      {"delayed equal, both scatters",
       [](S& s) { s.VPA2 = 6, s.FamPic2 = 5; },
       {"mox200", "mox240", "MOX2110", "MOX2125", "MOX2191"}},
      {"AD above VD, auditory scatter",
       [](S& s) { s.AD = 120, s.LM2 = 5; },
       {"mox200", "mox240", "MOX2110", "MOX2125", "MOX2153"}},
      // What the library leaves missing when subtests are not given.
      {"Family Pictures I not given: IMM not computed, AI described alone",
       notGiven({FamPic1, VI, IMM}),
       {"mox200", "mox205", "mox207", "MOX2125", "MOX2190"}},
      {"Logical Memory I not given: VI described alone",
       notGiven({LM1, AI, IMM}),
       {"mox200", "mox205", "mox208", "MOX2125", "MOX2190"}},
      {"the visual subtests not given: the auditory indexes described",
       notGiven({Faces1, FamPic1, Faces2, FamPic2, VI, VD, IMM, GM}),
       {"mox200", "mox205", "mox207", "MOX2141", "MOX2143"}},
      {"recognition not given: AD and VD described alone",
       notGiven({AudRec, ARD, GM}),
       {"mox200", "mox240", "MOX2110", "MOX2141", "MOX2143", "MOX2144"}},
      {"the delayed recall subtests not given: recognition described alone",
       notGiven({LM2, VPA2, AD, GM}),
       {"mox200", "mox240", "MOX2110", "MOX2141", "MOX2144", "MOX2145"}},
      {"IMM missing with every subtest scored", notGiven({IMM}), {"mox200", "mox206", "MOX2110", "MOX2125", "MOX2190"}},
      {"GM missing with every subtest scored", notGiven({GM}), {"mox200", "mox240", "MOX2110", "MOX2142", "MOX2190"}},
      {"AI-VI critical value missing",
       notGiven({CritAIVI}),
       {"mox200", "mox240", "mox207", "mox208", "MOX2125", "MOX2190"}},
      {"AD-VD critical value missing",
       notGiven({CritADVD}),
       {"mox200", "mox240", "MOX2110", "MOX2125", "MOX2143", "MOX2144"}},
  };
  // The same loop as CheckSection, but through MemoryKeys, because section 2 spans the table and
  // the ability-memory writer.
  for (const Case& c : cases) {
    S state = AverageMoxState();
    c.change(state);
    EXPECT_EQ(MemoryKeys(state), c.keys) << c.name;
  }
}

// Only the ability-memory writer runs here, so each case expects one key at most.
TEST(MoxRules, AbilityAgainstImmediateAndGeneralMemory) {
  struct StateCase {
    const char* name;
    // The comparison codes are passed to WithAbility; the code 0 has its comparison marked not
    // given.
    int immediate;  // the library's comparisons: 1 equal, 2 ability higher, 3 ability lower, 0 not compared
    int general;
    std::function<void(S&)> change;
    const char* key;  // "" when none
  };
  // A change that leaves the state as WithAbility set it.
  const auto none = [](S&) {};
  const StateCase cases[] = {
      {"equal to both", 1, 1, none, "MOX2200"},
      {"memory lower than the ability both times", 2, 2, none, "MOX2240"},
      {"immediate lower, general higher", 2, 3, none, "MOX2250"},
      {"immediate higher, general equal", 3, 1, none, "MOX2260"},
      {"immediate equal, general lower", 1, 2, none, "MOX2210"},
      {"both higher", 3, 3, none, "MOX2280"},
      {"immediate not compared", 0, 1, none, ""},
      {"no ability score", 2, 2, [](S& s) { s.AbilityScore = 0; }, ""},
      {"General Memory not computed: immediate alone", 2, 0, [](S& s) { Missing(s, GM); }, "MOX2291"},
      {"Immediate Memory not computed: general alone", 0, 3, [](S& s) { Missing(s, IMM); }, "MOX2297"},
      {"neither computed", 0, 0, [](S& s) { Missing(s, IMM), Missing(s, GM); }, ""},
  };
  // WithAbility's first comparison is Working Memory, held at 1 because only immediate and general
  // memory matter here.
  for (const StateCase& c : cases) {
    S state = WithAbility(AverageMoxState(), 1, c.immediate, c.general);
    if (c.immediate == 0) Missing(state, IQvsIMM);
    if (c.general == 0) Missing(state, IQvsGM);
    // Applied last, so a case can remove the ability score or a memory index after the comparisons
    // are set.
    c.change(state);
    RecordingParagraphSink sink;
    WriteAbilityMemoryRules(state, sink);
    // An empty key string means no paragraph at all is expected.
    EXPECT_EQ(sink.keys(), *c.key ? QStringList({c.key}) : QStringList()) << c.name;
  }
}

// With the FSIQ marked not interpreted, the comparisons are expected to appear without a
// conclusion. The expected keys show which paragraph comes first: MOX2300 without the ZANT-III
// part, MOX2301 with it.
TEST(MoxRules, AgainstAnFsiqNotInterpretedTheComparisonsStandWithoutAConclusion) {
  struct UninterpretedCase {
    const char* name;
    int wm, immediate, general;  // the library's comparisons; 0 not compared
    bool zantPart;               // the report has the ZANT-III part, which says the FSIQ is not interpreted
    QStringList keys;            // of working memory and of the ability against memory
  };
  const UninterpretedCase cases[] = {
      {"MOX-III only: the reason first, before Working Memory", 2, 2, 1, false,
       {"mox10", "mox30", "MOX2300", "mox170", "MOX2311", "MOX2315"}},
      {"with the ZANT-III part: it is referred to", 1, 1, 3, true,
       {"mox10", "mox30", "MOX2301", "mox175", "MOX2310", "MOX2317"}},
      {"Working Memory not compared: the caution before Immediate Memory", 0, 3, 2, false,
       {"mox10", "mox30", "MOX2300", "MOX2312", "MOX2316"}},
      {"General Memory alone compared", 0, 0, 2, true, {"mox10", "mox30", "MOX2301", "MOX2316"}},
      {"Working Memory alone compared", 3, 0, 0, false, {"mox10", "mox30", "MOX2300", "mox180"}},
  };
  // Cases are listed as one table so that each run varies only the comparisons and the ZANT part
  // flag.
  for (const UninterpretedCase& c : cases) {
    S state = WithAbility(AverageMoxState(), c.wm, c.immediate, c.general);
    // Each comparison whose code is 0 is marked not given, so its rules cannot hold.
    for (const auto& [comparison, value] : {std::pair{IQvsWM, c.wm}, {IQvsIMM, c.immediate}, {IQvsGM, c.general}}) {
      if (value == 0) Missing(state, comparison);
    }
    // Set after the comparisons, so WithAbility cannot overwrite the flags.
    state.AbilityScoreNotInterpreted = 1;
    state.ZantPartInReport = c.zantPart ? 1 : 0;
    RecordingParagraphSink sink;
    // Working memory and the ability rules share one sink, so the expected keys show the reason
    // paragraph placed before or after Working Memory's.
    RunMoxSteps(WorkingMemoryRules(), state, sink);
    WriteAbilityMemoryRules(state, sink);
    EXPECT_EQ(sink.keys(), c.keys) << c.name;
  }
  // An FSIQ the report interprets, and another ability score, keep their paragraphs.
  S interpreted = WithAbility(AverageMoxState(), 2, 2, 2);
  RecordingParagraphSink sink;
  RunMoxSteps(WorkingMemoryRules(), interpreted, sink);
  WriteAbilityMemoryRules(interpreted, sink);
  EXPECT_EQ(sink.keys(), QStringList({"mox10", "mox30", "mox45", "MOX2240"}));
}

// learning(stl, ls) sets the single-trial and slope percentiles. The cases step across each
// PercentileBand start: 2, 9, 25, 75, 91 and 98.
TEST(MoxRules, Learning) {
  const auto learning = [](double stl, double ls) { return [=](S& s) { s.STLPercentile = stl, s.LSPercentile = ls; }; };
  // When the single-trial percentile is below 75, the slope paragraph follows its band, from
  // MOX3100 for band 1 to MOX3160 for band 7. At 75 or above, the cases expect MOX3080 for a slope
  // below 25 and MOX3090 otherwise. A missing single-trial score writes nothing, and a missing
  // slope leaves the single-trial paragraph alone.
  CheckSection(
      LearningRules(),
      {
          {"average", learning(50, 50), {"MOX3000", "MOX3040", "MOX3130"}},
          {"single trial 98", learning(98, 50), {"MOX3000", "MOX3070", "MOX3090"}},
          {"single trial 80, slope 24", learning(80, 24), {"MOX3000", "MOX3050", "MOX3080"}},
          {"single trial 75, slope 25", learning(75, 25), {"MOX3000", "MOX3050", "MOX3090"}},
          {"single trial 74, slope 1", learning(74, 1), {"MOX3000", "MOX3040", "MOX3100"}},
          {"single trial 1, slope 2", learning(1, 2), {"MOX3000", "MOX3010", "MOX3110"}},
          {"single trial 2, slope 8", learning(2, 8), {"MOX3000", "MOX3020", "MOX3110"}},
          {"single trial 9, slope 9", learning(9, 9), {"MOX3000", "MOX3030", "MOX3120"}},
          {"single trial 24, slope 75", learning(24, 75), {"MOX3000", "MOX3030", "MOX3140"}},
          {"single trial 25, slope 91", learning(25, 91), {"MOX3000", "MOX3040", "MOX3150"}},
          {"single trial 90, slope 98", learning(90, 98), {"MOX3000", "MOX3050", "MOX3090"}},
          {"single trial 91", learning(91, 50), {"MOX3000", "MOX3060", "MOX3090"}},
          {"single trial 97", learning(97, 50), {"MOX3000", "MOX3060", "MOX3090"}},
          {"slope 97, single trial 50", learning(50, 97), {"MOX3000", "MOX3040", "MOX3150"}},
          {"slope 98, single trial 50", learning(50, 98), {"MOX3000", "MOX3040", "MOX3160"}},
          {"single trial missing: nothing to open", [](S& s) { Missing(s, STLPercentile); }, {}},
          {"slope missing", [](S& s) { s.STLPercentile = 80, Missing(s, LSPercentile); }, {"MOX3000", "MOX3050"}},
      });
}

TEST(MoxRules, ModalitySpecificMemory) {
  // A visual delayed strength (VD - AD 14 against 13) and a Spatial Span
  // strength; VI - AI against the critical value 12.6 decides the rest.
  const auto visualOver = [](double d) { return [=](S& s) { s.VD = 114, s.SpatialSpan = 14, s.VI = 100 + d; }; };
  // The VI - AI cases trace HalfOfCritical with c = 12.6. 6 is below 6.3, so low; 7 and 11 lie in
  // 6.3 to 11.6, so half. 12 is neither half nor at the critical value, so no rule holds and even
  // MOX4000 is left out; 13 is a strength.
  CheckSection(
      ModalitySpecificMemoryRules(),
      {
          {"no strengths", [](S&) {}, {"MOX4000", "MOX4020"}},
          {"no index strengths, Spatial Span strength", [](S& s) { s.SpatialSpan = 14; }, {"MOX4000", "MOX4021"}},
          {"no index strengths, LNS strength", [](S& s) { s.LNS = 14; }, {"MOX4000", "MOX4022"}},
          {"VI - AI 6 is low", visualOver(6), {"MOX4000", "MOX4011"}},
          {"VI - AI 7 is half", visualOver(7), {"MOX4000", "MOX4010"}},
          {"VI - AI 11 is half", visualOver(11), {"MOX4000", "MOX4010"}},
          {"VI - AI 12 is neither: nothing to open", visualOver(12), {}},
          {"VI - AI 13 is a strength", visualOver(13), {"MOX4000", "MOX4005"}},
          // A strength that changes sides: one paragraph for it, and no
          // significant difference called "not notably higher".
          {"AI strength with a VD strength", visualOver(-20), {"MOX4000", "MOX4030"}},
          {"AI strength with a VD strength, no span strength", [](S& s) { s.AI = 135, s.VD = 124; },
           {"MOX4000", "MOX4030"}},
          {"VI strength with an AD strength", [](S& s) { s.VI = 113, s.AD = 113; }, {"MOX4000", "MOX4031"}},
          {"VI strength with an AD strength, LNS strength", [](S& s) { s.VI = 113, s.AD = 113, s.LNS = 14; },
           {"MOX4000", "MOX4031"}},
          {"AD strength, AI - VI 6 low", [](S& s) { s.AD = 113, s.AI = 106; }, {"MOX4000", "MOX4113"}},
          {"visual strengths without the span strength", [](S& s) { s.VI = 113, s.VD = 113; }, {"MOX4000", "MOX4006"}},
          {"visual strengths with LNS far above Spatial Span",
           [](S& s) { s.VI = 113, s.VD = 113, s.LNS = 15; },
           {"MOX4000", "MOX4006"}},
          {"VI strength, VD - AD 7 half of 13, no span strength",
           [](S& s) { s.VI = 113, s.VD = 107; },
           {"MOX4000", "MOX4017"}},
          {"VI strength, VD - AD 6 low, span strength",
           [](S& s) { s.VI = 113, s.VD = 106, s.SpatialSpan = 14; },
           {"MOX4000", "MOX4016"}},
          {"auditory strengths and LNS strength",
           [](S& s) { s.AI = 113, s.AD = 113, s.LNS = 14; },
           {"MOX4000", "MOX4105"}},
          {"auditory strengths, no LNS strength", [](S& s) { s.AI = 113, s.AD = 113; }, {"MOX4000", "MOX4106"}},
          {"AD strength, AI - VI 7 half, LNS strength",
           [](S& s) { s.AD = 113, s.AI = 107, s.LNS = 14; },
           {"MOX4000", "MOX4110"}},
          {"AD strength, AI - VI 6 low, no LNS strength", [](S& s) { s.AD = 113, s.AI = 106; }, {"MOX4000", "MOX4113"}},
          {"AI strength, AD - VD 12 half, no LNS strength",
           [](S& s) { s.AI = 113, s.AD = 112; },
           {"MOX4000", "MOX4117"}},
          {"AI strength, AD - VD 0 low, LNS strength", [](S& s) { s.AI = 113, s.LNS = 14; }, {"MOX4000", "MOX4116"}},
          {"Spatial Span missing", [](S& s) { Missing(s, SpatialSpan); }, {}},
          {"AD-VD critical value missing", [](S& s) { Missing(s, CritADVD); }, {}},
      });
}

// drop(a, v) sets AD = 100 - a and VD = 100 - v, so each case names the differences directly.
TEST(MoxRules, Retention) {
  // a = AI - AD, v = VI - VD.
  const auto drop = [](double a, double v) { return [=](S& s) { s.AD = 100 - a, s.VD = 100 - v; }; };
  // The boundaries: heard material drops moderately at 10 and markedly at 15, seen material at 11
  // and 19, and each rises at -10 and -11. Keys come in table order: the no-drop paragraph, the
  // rises, the General Memory qualifiers, each drop row and its MOX5111, then the retention
  // scores, then the recognition rules. Every missing-value case that empties the list loses
  // MOX5000 too.
  CheckSection(
      RetentionRules(),
      {
          {"no drop", [](S&) {}, {"MOX5000", "MOX5105"}},
          {"a 9", drop(9, 0), {"MOX5000", "MOX5105"}},
          {"a 10", drop(10, 0), {"MOX5000", "MOX5120", "MOX5111", "MOX5164"}},
          {"a 14", drop(14, 0), {"MOX5000", "MOX5120", "MOX5111", "MOX5164"}},
          {"a 15", drop(15, 0), {"MOX5000", "MOX5125", "MOX5111", "MOX5164"}},
          {"v 10", drop(0, 10), {"MOX5000", "MOX5105"}},
          {"v 11", drop(0, 11), {"MOX5000", "MOX5140", "MOX5111", "MOX5165"}},
          {"v 18", drop(0, 18), {"MOX5000", "MOX5140", "MOX5111", "MOX5165"}},
          {"v 19", drop(0, 19), {"MOX5000", "MOX5145", "MOX5111", "MOX5165"}},
          {"a 12 and v 15", drop(12, 15), {"MOX5000", "MOX5110", "MOX5111", "MOX5164", "MOX5165"}},
          {"a 15 and v 19", drop(15, 19), {"MOX5000", "MOX5115", "MOX5111", "MOX5164", "MOX5165"}},
          {"a 15 and v 11", drop(15, 11), {"MOX5000", "MOX5130", "MOX5111", "MOX5164", "MOX5165"}},
          {"a 10 and v 19", drop(10, 19), {"MOX5000", "MOX5135", "MOX5111", "MOX5164", "MOX5165"}},
          // Every pattern with a rise: without a drop after the no-drop
          // paragraph, with one in its own paragraph.
          {"a -10", drop(-10, 0), {"MOX5000", "MOX5105", "MOX5174"}},
          {"a -9: no rise", drop(-9, 0), {"MOX5000", "MOX5105"}},
          {"v -11", drop(0, -11), {"MOX5000", "MOX5105", "MOX5175"}},
          {"v -10: no rise", drop(0, -10), {"MOX5000", "MOX5105"}},
          {"a -10 and v -11", drop(-10, -11), {"MOX5000", "MOX5105", "MOX5176"}},
          {"a -12, Faces retention low", [](S& s) { s.AD = 112, s.FacesRetentionPercentile = 3; },
           {"MOX5000", "MOX5104", "MOX5174", "MOX5161"}},
          {"a -10 and v -11, GM 75", [](S& s) { s.AD = 110, s.VD = 111, s.GM = 75; },
           {"MOX5000", "MOX5105", "MOX5176", "MOX5106"}},
          {"a 10 and v -11", drop(10, -11), {"MOX5000", "MOX5170", "MOX5111", "MOX5164"}},
          {"a 30 and v -29", drop(30, -29), {"MOX5000", "MOX5171", "MOX5111", "MOX5164"}},
          {"a -10 and v 11", drop(-10, 11), {"MOX5000", "MOX5172", "MOX5111", "MOX5165"}},
          {"a -10 and v 19, GM 79", [](S& s) { s.AD = 110, s.VD = 81, s.GM = 79; },
           {"MOX5000", "MOX5173", "MOX5165"}},
          {"a drop with GM 80", [](S& s) { s.AD = 88, s.VD = 85, s.GM = 80; },
           {"MOX5000", "MOX5110", "MOX5111", "MOX5164", "MOX5165"}},
          {"a drop with GM 79", [](S& s) { s.AD = 88, s.VD = 85, s.GM = 79; }, {"MOX5000", "MOX5110", "MOX5164", "MOX5165"}},
          {"no drop, GM 79", [](S& s) { s.GM = 79; }, {"MOX5000", "MOX5105", "MOX5106"}},
          {"no drop, GM 70", [](S& s) { s.GM = 70; }, {"MOX5000", "MOX5105", "MOX5106"}},
          {"no drop, GM 69", [](S& s) { s.GM = 69; }, {"MOX5000", "MOX5105", "MOX5107"}},
          // Recognition above free recall after an auditory drop, read as
          // the retrieval section reads it: only an uncommon difference.
          {"auditory drop, recognition 8 above AD, uncommon",
           [](S& s) { s.AD = 88, s.ARD = 96, s.BaseRateARDgtAD = 10; },
           {"MOX5000", "MOX5120", "MOX5111", "MOX5164", "MOX5150"}},
          {"auditory drop, recognition 7 above AD", [](S& s) { s.AD = 88, s.ARD = 95, s.BaseRateARDgtAD = 2; },
           {"MOX5000", "MOX5120", "MOX5111", "MOX5164"}},
          {"auditory drop, recognition 18 above AD, common",
           [](S& s) { s.AD = 88, s.ARD = 106, s.BaseRateARDgtAD = 11; },
           {"MOX5000", "MOX5120", "MOX5111", "MOX5164"}},
          {"auditory drop, recognition 24 above AD, uncommon",
           [](S& s) { s.AD = 88, s.ARD = 112, s.BaseRateARDgtAD = 4; },
           {"MOX5000", "MOX5120", "MOX5111", "MOX5164", "MOX5150"}},
          {"auditory drop, recognition 25 above AD, uncommon",
           [](S& s) { s.AD = 88, s.ARD = 113, s.BaseRateARDgtAD = 1; },
           {"MOX5000", "MOX5120", "MOX5111", "MOX5164", "MOX5155"}},
          {"auditory drop, recognition 30 above AD, base rate not read",
           [](S& s) { s.AD = 88, s.ARD = 118, s.BaseRateARDgtAD = -1; },
           {"MOX5000", "MOX5120", "MOX5111", "MOX5164"}},
          {"visual drop only, recognition 20 above AD, uncommon",
           [](S& s) { s.VD = 85, s.ARD = 120, s.BaseRateARDgtAD = 3; },
           {"MOX5000", "MOX5140", "MOX5111", "MOX5165"}},
          {"a drop with GM missing", [](S& s) { s.AD = 88, Missing(s, GM); }, {"MOX5000", "MOX5120", "MOX5164"}},
          {"VD missing", [](S& s) { Missing(s, VD); }, {}},
          // The retention scores: one at a percentile rank of 9 or below is
          // named, and retention is then not called good, whatever the indexes say.
          {"no drop, auditory Retention at 9", [](S& s) { s.RetentionPercentile = 9; },
           {"MOX5000", "MOX5104", "MOX5160"}},
          {"no drop, auditory Retention at 10", [](S& s) { s.RetentionPercentile = 10; }, {"MOX5000", "MOX5105"}},
          {"no drop, auditory Retention below 1, GM 69", [](S& s) { s.RetentionPercentile = 0.5, s.GM = 69; },
           {"MOX5000", "MOX5104", "MOX5160"}},
          {"no drop, auditory Retention at 7, GM 75", [](S& s) { s.RetentionPercentile = 7, s.GM = 75; },
           {"MOX5000", "MOX5104", "MOX5106", "MOX5160"}},
          {"no drop, Faces retention low", [](S& s) { s.FacesRetentionPercentile = 2; },
           {"MOX5000", "MOX5104", "MOX5161"}},
          {"no drop, Family Pictures retention low", [](S& s) { s.FamPicRetentionPercentile = 9; },
           {"MOX5000", "MOX5104", "MOX5162"}},
          {"no drop, every retention score low",
           [](S& s) { s.RetentionPercentile = s.FacesRetentionPercentile = s.FamPicRetentionPercentile = 1; },
           {"MOX5000", "MOX5104", "MOX5160", "MOX5163"}},
          // After a drop, the retention scores of the same material are
          // named: low ones as low, the others as not bearing the drop out.
          {"an auditory drop with auditory Retention low", [](S& s) { s.AD = 88, s.RetentionPercentile = 5; },
           {"MOX5000", "MOX5120", "MOX5111", "MOX5160"}},
          {"an auditory drop with auditory Retention at 10, Faces low",
           [](S& s) { s.AD = 88, s.RetentionPercentile = 10, s.FacesRetentionPercentile = 1; },
           {"MOX5000", "MOX5120", "MOX5111", "MOX5164", "MOX5161"}},
          {"a visual drop with Family Pictures retention at 9", [](S& s) { s.VD = 85, s.FamPicRetentionPercentile = 9; },
           {"MOX5000", "MOX5140", "MOX5111", "MOX5162"}},
          {"a visual drop with both visual retention scores at 10, auditory Retention low",
           [](S& s) { s.VD = 85, s.FacesRetentionPercentile = s.FamPicRetentionPercentile = 10, s.RetentionPercentile = 2; },
           {"MOX5000", "MOX5140", "MOX5111", "MOX5160", "MOX5165"}},
          {"drops for both, auditory Retention low, visual not",
           [](S& s) { s.AD = 85, s.VD = 85, s.RetentionPercentile = 3; },
           {"MOX5000", "MOX5130", "MOX5111", "MOX5160", "MOX5165"}},
          {"an auditory drop, auditory Retention missing: not named",
           [](S& s) { s.AD = 88, Missing(s, RetentionPercentile); }, {"MOX5000", "MOX5120", "MOX5111"}},
          {"no drop, a retention score missing: retention is not judged",
           [](S& s) { Missing(s, FamPicRetentionPercentile); }, {}},
          {"no drop, GM 69, a retention score missing", [](S& s) { s.GM = 69, Missing(s, RetentionPercentile); },
           {}},
      });
}

// Only the base rate separates a difficulty (6020, 6025, 6030) from a commonly seen advantage
// (6021).
TEST(MoxRules, Retrieval) {
  // A recognition advantage is read as a retrieval difficulty only when the
  // base-rate database finds it in 10 % of the sample or fewer.
  struct RetrievalCase {
    // With the average AD of 100, the loop sets ARD = 100 + d.
    double d;  // ARD - AD
    // 10 is the highest rate still read as uncommon: 8 at 10 gives MOX6020, and 12 at 11 gives
    // MOX6021.
    int baseRate;  // of ARD above AD by d; -1 not read
    QStringList keys;
  };
  // The pairs step across each range edge: -20/-19, -8/-7, 7/8, 15/16, 24/25. A base rate of -1
  // removes every positive-advantage rule, but a negative difference is still written, because
  // those rules ignore the base rate.
  const RetrievalCase cases[] = {
      {-20, 5, {"MOX6000", "MOX6010"}},  {-19, 5, {"MOX6000", "MOX6005"}},   {-8, 5, {"MOX6000", "MOX6005"}},
      {-7, 5, {"MOX6000", "MOX6015"}},   {7, 5, {"MOX6000", "MOX6015"}},     {8, 10, {"MOX6000", "MOX6020"}},
      {15, 0, {"MOX6000", "MOX6020"}},   {16, 10, {"MOX6000", "MOX6025"}},   {24, 3, {"MOX6000", "MOX6025"}},
      {25, 1, {"MOX6000", "MOX6030"}},   {8, 25, {"MOX6000", "MOX6021"}},    {12, 11, {"MOX6000", "MOX6021"}},
      {20, 11, {"MOX6000", "MOX6021"}},  {30, 11, {"MOX6000", "MOX6021"}},
      {12, -1, {}},  // not read: neither a difficulty nor commonly seen, and no opening
      {-8, -1, {"MOX6000", "MOX6005"}},
  };
  for (const RetrievalCase& c : cases) {
    S state = AverageMoxState();
    state.ARD = 100 + c.d;
    state.BaseRateARDgtAD = c.baseRate;
    EXPECT_EQ(KeysOf(RetrievalRules(), state), c.keys) << c.d << " at " << c.baseRate;
  }
  // Every rule lists ARD, so without it nothing holds and the opening is not written.
  S state = AverageMoxState();
  Missing(state, ARD);
  EXPECT_EQ(KeysOf(RetrievalRules(), state), QStringList());
}

// After a drop for heard material, the retention section blames part of it
// on retrieval exactly when the retrieval section reads a difficulty with
// retrieval, and much of it exactly when that difficulty is marked.
TEST(MoxRules, RetentionAndRetrievalReadRecognitionAboveRecallByOneCriterion) {
  // AD 85 gives every case a drop for heard material, so that MOX5150 and MOX5155 depend only on d
  // and the base rate.
  for (int d = -10; d <= 40; ++d) {
    for (int baseRate : {-1, 1, 10, 11, 40}) {
      S state = AverageMoxState();
      state.AD = 85;
      state.ARD = 85 + d;
      state.BaseRateARDgtAD = baseRate;
      const QStringList retention = KeysOf(RetentionRules(), state);
      const QStringList retrieval = KeysOf(RetrievalRules(), state);
      // MOX5150 spans kFrom to kMarked - 1, which covers both 6020 (to 15) and 6025 (16 to kMarked
      // - 1).
      EXPECT_EQ(retention.contains("MOX5150"), retrieval.contains("MOX6020") || retrieval.contains("MOX6025"))
          << d << " at " << baseRate;
      EXPECT_EQ(retention.contains("MOX5155"), retrieval.contains("MOX6030")) << d << " at " << baseRate;
      // A common advantage is never blamed on retrieval in either section.
      if (retrieval.contains("MOX6021")) {
        EXPECT_FALSE(retention.contains("MOX5150") || retention.contains("MOX5155")) << d << " at " << baseRate;
      }
    }
  }
}

// The rule lists AI but reads VI. checkListed throws, and the exception leaves RunMoxSteps
// uncaught.
TEST(MoxRules, ARuleThatReadsAValueItDoesNotListIsAFaultOfTheTable) {
  const std::vector<MoxStep> faulty = {Rule("MOX9999", {AI}, [](const MoxRuleInputs& v) { return v(VI) > 0; })};
  RecordingParagraphSink sink;
  EXPECT_THROW(RunMoxSteps(faulty, AverageMoxState(), sink), std::logic_error);
}

// A comparison of the ability score with memory is a state, never a number,
// and a score never a state.
TEST(MoxRules, ARuleThatReadsAValueAsWhatItIsNotIsAFaultOfTheTable) {
  const S state = WithAbility(AverageMoxState(), 2, 1, 1);
  // The first rule reads a comparison as a number, and the second reads a score as a comparison;
  // each is expected to throw.
  const MoxStep faulty[] = {
      Rule("MOX9998", {IQvsWM}, [](const MoxRuleInputs& v) { return v(IQvsWM) == 2; }),
      Rule("MOX9999", {WM}, [](const MoxRuleInputs& v) { return v.comparison(WM) == AbilityMemoryState::Equal; }),
  };
  // Each step is run alone as a one-step table, so one throwing rule cannot hide whether the other
  // throws.
  for (const MoxStep& step : faulty) {
    RecordingParagraphSink sink;
    EXPECT_THROW(RunMoxSteps({step}, state, sink), std::logic_error) << step.text.toStdString();
  }
}

// The whole interpretation through MoxInterpretation; steps() records blank lines as LF entries
// between the keys. With every comparison equal (1, 1, 1), the ability rules write mox50 and
// MOX2200.
TEST(MoxRules, TheSectionsInOrderWithTheirBlankLines) {
  const QString LF = QStringLiteral("\n");
  S state = WithAbility(AverageMoxState(), 1, 1, 1);
  RecordingParagraphSink sink;
  MoxInterpretation(state, sink);
  // clang-format off
  EXPECT_EQ(sink.steps(), QStringList({
      LF, LF, "mox10", "mox30", LF, LF, "mox50",                   // working memory
      LF, LF, "mox200", LF, LF, "mox240", "MOX2110",               // immediate memory
      LF, LF, "MOX2125", "MOX2190",                                // general memory
      LF, LF, LF, LF, "MOX2200", LF, LF,                           // the states, the ability against memory
      "MOX3000", "MOX3040", "MOX3130", LF, LF,                     // learning
      "MOX4000", "MOX4020", LF, LF,                                // modality-specific memory
      "MOX5000", "MOX5105", LF, LF,                                // retention
      "MOX6000", "MOX6015"}));                                     // retrieval
  // clang-format on

  // Without an ability score the ability's rules and their blank line are left out.
  sink.clear();
  // An ability score of 0 counts as none, as in the ability-memory cases.
  state.AbilityScore = 0;
  MoxInterpretation(state, sink);
  const QStringList steps = sink.steps();
  // With an ability score, MOX2190 and MOX3000 enclose six blank lines and MOX2200; without one,
  // only four blank lines are expected.
  const qsizetype general = steps.indexOf("MOX2190");
  EXPECT_EQ(steps.mid(general, 6), QStringList({"MOX2190", LF, LF, LF, LF, "MOX3000"}));
}

}  // namespace
