// Trace mode: every rule's label, verbatim, before its rule or group, whether
// the rule holds or not.

#include <gtest/gtest.h>

#include "mox_report.h"
#include "mox_test_fixtures.h"
#include "recording_paragraph_sink.h"

namespace {

// The labels of the working memory and immediate and general memory sections.
const QStringList kBeforeTheStates = {
    "'**intro to section 1**",
    "**WM NOT COMPUTED, SUBTESTS WITHOUT A SCORE (mox11)**",
    "**WM NOT COMPUTED, EVERY SUBTEST SCORED (mox12)**",
    "**evaluates WM level when ss=lns (15,20,25,30,35,40)**",
    "**interprets FSIQ-WM differences when ss=lns and iq is present (45,50,55)**",
    "**evaluates WM Level when SS > lns(65, 70, 75, 80, 85, 90)**",
    "**interprets FSIQ-WM differences when ss>lns and iq is present (95,100,105)**",
    "**evaluates WM Level when SS < lns(125,130,135,140,145,150)**",
    "*interprets FSIQ-WM differences when ss<lns and iq is present (155,160,165)**",
    "**ABILITY SCORE NOT INTERPRETED, FIRST COMPARISON, NO ZANT-III PART (2300)**",
    "**ABILITY SCORE NOT INTERPRETED, FIRST COMPARISON, ZANT-III PART (2301)**",
    "**ABILITY SCORE NOT INTERPRETED, IQ>WM (170)**",
    "**ABILITY SCORE NOT INTERPRETED, IQ=WM (175)**",
    "**ABILITY SCORE NOT INTERPRETED, IQ<WM (180)**",
    "**PRINTS INTRODUCTION TO SECTION #2**",
    "**INTERPRETS LEVEL OF IM IDX (210,220,230,240,250,260,261)**",
    "**IMM NOT COMPUTED, SUBTESTS WITHOUT A SCORE (mox205)**",
    "**IMM NOT COMPUTED, EVERY SUBTEST SCORED (mox206)**",
    "**AI ALONE, NOT COMPARED (mox207)**",
    "**VI ALONE, NOT COMPARED (mox208)**",
    "**AI>VI, no subtest scatter (2100)**",
    "**AI>VI, A&V subtest scatter (2101)**",
    "**AI>VI, V subtest scatter (2102)**",
    "**AI>VI, A subtest scatter (2103)**",
    "**VI>AI, no subtest scatter (2105)**",
    "**VI>AI, A&V subtest scatter (2106)**",
    "**VI>AI, V subtest scatter (2107)**",
    "**VI>AI, A subtest scatter (2108)**",
    "**VI=AI, no subtest scatter (2110)**",
    "**VI=AI, A&V subtest scatter (2111)**",
    "**VI=AI, V subtest scatter (2112)**",
    "**VI=AI, A subtest scatter (2113)**",
    "**INTERPRETES LEVEL OF GMI (2114,2115,2120,2125,2130,2135,2140)**",
    "**GM NOT COMPUTED, SUBTESTS WITHOUT A SCORE (MOX2141)**",
    "**GM NOT COMPUTED, EVERY SUBTEST SCORED (MOX2142)**",
    "**AD ALONE, NOT COMPARED (MOX2143)**",
    "**VD ALONE, NOT COMPARED (MOX2144)**",
    "**ARD ALONE, NOT COMPARED (MOX2145)**",
    "**ADI>VDI, no subtest scatter (2150)**",
    "**ADI>VDI, A&V subtest scatter (2151)**",
    "**ADI>VDI, V subtest scatter (2152)**",
    "**ADI>VDI, A subtest scatter (2153)**",
    "**ADI<VDI, no subtest scatter (2178)**",
    "**ADI<VDI, A&V subtest scatter (2179)**",
    "**ADI<VDI, V subtest scatter (2180)**",
    "**ADI<VDI, A subtest scatter (2181)**",
    "**ADI=VDI, no subtest scatter (2190)**",
    "**ADI=VDI, A&V subtest scatter (2191)**",
    "**ADI=VDI, V subtest scatter (2192)**",
    "**ADI=VDI, A subtest scatter (2193)**",
};

// The ability against memory, shown only with an ability score.
const QStringList kAbilityAndMemory = {
    "**ABILITY SCORE CHOSEN, NOT COMPUTED (2302)**", "**ABILITY SCORE CHOSEN, NO ZANT-III SCORES (2303)**",
    "**IQ=IMM AND IQ=GMI (2200)**", "**IQ=IMM AND IQ>GMI (2210)**", "**IQ=IMM AND IQ<GMI (2220)**",
    "**IQ>IMM AND IQ=GMI (2230)**", "**IQ>IMM AND IQ>GMI (2240)**", "**IQ>IMM AND IQ<GMI (2250)**",
    "**IQ<IMM AND IQ=GMI (2260)**", "**IQ<IMM AND IQ>GMI (2270)**", "**IQ<IMM AND IQ<GMI (2280)**",
    "**IQ=IMM, GMI NOT COMPUTED (2290)**", "**IQ>IMM, GMI NOT COMPUTED (2291)**", "**IQ<IMM, GMI NOT COMPUTED (2292)**",
    "**IQ=GMI, IMM NOT COMPUTED (2295)**", "**IQ>GMI, IMM NOT COMPUTED (2296)**", "**IQ<GMI, IMM NOT COMPUTED (2297)**",
    "**ABILITY SCORE NOT INTERPRETED, FIRST COMPARISON, NO ZANT-III PART (2300)**",
    "**ABILITY SCORE NOT INTERPRETED, FIRST COMPARISON, ZANT-III PART (2301)**",
    "**ABILITY SCORE NOT INTERPRETED, IQ=IMM (2310)**", "**ABILITY SCORE NOT INTERPRETED, IQ>IMM (2311)**",
    "**ABILITY SCORE NOT INTERPRETED, IQ<IMM (2312)**", "**ABILITY SCORE NOT INTERPRETED, IQ=GMI (2315)**",
    "**ABILITY SCORE NOT INTERPRETED, IQ>GMI (2316)**", "**ABILITY SCORE NOT INTERPRETED, IQ<GMI (2317)**",
};

// Learning, modality-specific memory, retention and retrieval.
const QStringList kAfterTheStates = {
    "INTRO STATEMENT FOR SECTION #3",
    "**Interpretation of single-trial learning (3010,3020,3030,3040,3050,3060,3070)",
    "**Interpretation of learning slope with high average + single trial learning (3080,3090)",
    "**Interpretation of learning slope with average or below single trial learning "
    "(3100,3110,3120,3130,3140,3150,3160)",
    "**Print introduction for section 4-modality specific memory (4000)",
    "** VI & VD strength, wm strength (4005)",
    "** VI & VD strength, no wm strength (4006)",
    "** VD strength w/VI>AI & SP strength (4010)",
    "** VD strength w/VI<=AI & SP strength (4011)",
    "** VD strength, VI>AI & no wm strength (4012)",
    "** VD strength, VI<=AI & no wm strength (4013)",
    "** VI strength w/VD>AD & SP strength (4015)",
    "** VI strength w/VD<AD & SP strength (4016)",
    "** VI strength, VD>AD & no wm strength (4017)",
    "** VI strength, VD<=AD & no wm strength (4018)",
    "** NO V OR A strengths & no wm strength (4020)",
    "** NO V OR A strengths & SS strength (4021)",
    "** NO V OR A strengths & LNS strength (4022)",
    "** AI & AD strength, wm strength (4105)",
    "** AI & AD strength, no wm strength (4106)",
    "** AD strength w/AI>VI & LNSS strength (4110)",
    "** AD strength w/AI<=VI & LNSS strength (4111)",
    "** AD strength w/AI>VI & no LNSS str (4112)",
    "** AD strength w/AI<=VI & no LNSS stre (4113)",
    "** AI strength w/AD>VD & LNSS strength (4115)",
    "** AI strength w/AD<=VD & LNSS strength (4116)",
    "** AI strength w/AD>VD & no LNSS str (4117)",
    "** AI strength w/AD<=VD & no LNSS stre (4118)",
    "** AI strength & VD strength (4030)",
    "** VI strength & AD strength (4031)",
    "**Print introduction for section 5-retention (5000)",
    "**A-None V-None., ai=ad, vi=vd (5105)",
    "**A-None V-None., ai=ad, vi=vd, a retention score low (5104)",
    "**A-Rise V-None, ai<ad, vi=vd (5174)",
    "**A-None V-Rise, ai=ad, vi<vd (5175)",
    "**A-Rise V-Rise, ai<ad, vi<vd (5176)",
    "**A-None V-None., ai=ad, vi=vd, qual that gmi is borderline (5106)",
    "**A-None V-None., ai=ad, vi=vd, qual that gmi is extremely low (5107)",
    "**A-Mod V-Mod., ai>ad, vi>vd (5110)",
    "**A-Mod V-Mod., ai>ad, vi>vd, qual gmi is >=80 (5111)",
    "**A-Sev V-Sev , ai>ad, vi>vd (5115)",
    "**A-Sev V-Sev , ai>ad, vi>vd, qual gmi is >=80 (5111)",
    "**A-Mod V-None, ai>ad, vi=vd (5120)",
    "**A-Mod V-None, ai>ad, vi=vd, qual gmi is >=80 (5111)",
    "**A-Sev V-None, ai>ad, vi=vd (5125)",
    "**A-Sev V-None, ai>ad, vi=vd, qual gmi is >=80 (5111)",
    "**A-Sev V-Mod, ai>ad, vi>vd (5130)",
    "**A-Sev V-Mod, ai>ad, vi>vd, qual gmi is >=80(5111)",
    "**A-Mod V-Severe, ai>ad, vi>vd (5135)",
    "**A-Mod V-Severe, ai>ad, vi>vd, qual gmi is >=80 (5111)",
    "**A-None V-Mod, ai=ad, vi>vd (5140)",
    "**A-None V-Mod, ai=ad, vi>vd, qual gmi is >=80  (5111)",
    "**A-None V-Sev, ai=ad, vi>vd (5145)",
    "**A-None V-Sev, ai=ad, vi>vd, qual gmi is >=80  (5111)",
    "**A-Mod V-Rise, ai>ad, vi<vd (5170)",
    "**A-Mod V-Rise, ai>ad, vi<vd, qual gmi is >=80 (5111)",
    "**A-Sev V-Rise, ai>ad, vi<vd (5171)",
    "**A-Sev V-Rise, ai>ad, vi<vd, qual gmi is >=80 (5111)",
    "**A-Rise V-Mod, ai<ad, vi>vd (5172)",
    "**A-Rise V-Mod, ai<ad, vi>vd, qual gmi is >=80 (5111)",
    "**A-Rise V-Sev, ai<ad, vi>vd (5173)",
    "**A-Rise V-Sev, ai<ad, vi>vd, qual gmi is >=80 (5111)",
    "**A drop for heard material above, auditory Retention above a percentile rank of 9 (5164)",
    "**Auditory Retention at a percentile rank of 9 or below (5160)",
    "**A drop for seen material above, Faces and Family Pictures percent retention above a percentile rank of 9 (5165)",
    "**Faces percent retention at a percentile rank of 9 or below, Family Pictures not (5161)",
    "**Family Pictures percent retention at a percentile rank of 9 or below, Faces not (5162)",
    "**Faces and Family Pictures percent retention at a percentile rank of 9 or below (5163)",
    "**A-Mod/Sev & adrec>ad Mod., ARD-AD 8 to 24, base rate 10% or less (5150)",
    "**A-Mod/Sev & adrec>ad Sev., ARD-AD 25 or more, base rate 10% or less (5155)",
    "**Print introduction for section 5-retention (6000)",
    "** AUDREC<AUD, mild, ARD-AD -19 to -8 (6005)",
    "** AUDREC<AUD, sev, ARD-AD -20 or less (6010)",
    "**Retrieval Deficit not apparent, ARD-AD -7 to 7 (6015)",
    "**Retrieval Deficit mild, ARD-AD 8 to 15, base rate 10% or less (6020)",
    "**ARD-AD 8 or more, base rate above 10%, commonly seen (6021)",
    "**Retrieval Deficit mod, ARD-AD 16 to 24, base rate 10% or less (6025)",
    "**Retrieval Deficit sev, ARD-AD 25 or more, base rate 10% or less (6030)",
};

// Runs the whole MOX-III interpretation in trace mode on a local copy of the state and keeps only
// the recorded steps of kind Label, in the order they were recorded. Paragraph keys are dropped,
// so the result depends on which rules and groups were visited, not on which of them held.
QStringList LabelsOf(const MoxNarrativeState& start) {
  MoxNarrativeState state = start;
  // The true argument puts the sink in trace mode, where each rule's label is recorded as its own
  // step beside the paragraph keys.
  RecordingParagraphSink sink(true);
  MoxInterpretation(state, sink);
  QStringList labels;
  for (const auto& step : sink.recorded()) {
    if (step.kind == RecordingParagraphSink::Kind::Label) labels << step.text;
  }
  return labels;
}

// Labels are compared character for character, so any change to a label's asterisks, spacing, case
// or wording fails this test. Several labels repeat: the "(5111)" qualifier follows each retention
// pattern, and the 2300 and 2301 labels appear in both the working-memory list and the ability
// list. With an ability score chosen, they are therefore expected twice.
TEST(MoxTrace, EveryLabelVerbatimWithAnAbilityScore) {
  MoxNarrativeState state = AverageMoxState();
  // FSIQ with a score of 100 equal to every average index is enough to enter the
  // ability-against-memory rules, so their labels appear between the memory-index sections and
  // learning.
  state.AbilityName = "FSIQ";
  state.AbilityScore = 100;
  // The three lists are concatenated in report order: working memory and the memory indexes, then
  // the ability against memory, then learning, modality-specific memory, retention and retrieval.
  EXPECT_EQ(LabelsOf(state), kBeforeTheStates + kAbilityAndMemory + kAfterTheStates);
}

// The fixture's ability name "NONE" leaves out the whole ability-against-memory block, labels
// included. The working-memory section's 2300 and 2301 labels still appear, because they sit in
// kBeforeTheStates.
TEST(MoxTrace, WithoutAnAbilityScoreTheAbilityLabelsAreLeftOut) {
  EXPECT_EQ(LabelsOf(AverageMoxState()), kBeforeTheStates + kAfterTheStates);
}

// steps() records each step as text: a label as "label " followed by its text, and a paragraph as
// its bare key. at() returns a step's index in that list, or -1 when it is not there.
TEST(MoxTrace, LabelsComeBeforeTheirRulesAndKeysOnlyOutsideTraceMode) {
  MoxNarrativeState state = AverageMoxState();
  RecordingParagraphSink sink(true);
  MoxInterpretation(state, sink);
  const QStringList steps = sink.steps();
  const auto at = [&](const QString& step) { return steps.indexOf(step); };
  // The section 1 introduction label comes before its paragraph mox10, and the WM-level label
  // comes before mox30.
  EXPECT_LT(at("label '**intro to section 1**"), at("mox10"));
  EXPECT_LT(at("label **evaluates WM level when ss=lns (15,20,25,30,35,40)**"), at("mox30"));
  // mox30 falls before the next group's label, so a rule's paragraph stays between its own label
  // and the following one.
  EXPECT_LT(at("mox30"), at("label **interprets FSIQ-WM differences when ss=lns and iq is present (45,50,55)**"));
  // With ARD equal to AD the 6010 rule appends nothing, so its label is directly followed by the
  // next label. The 6015 label is then directly followed by MOX6015, since a difference of 0 lies
  // within -7 to 7.
  EXPECT_EQ(at("label ** AUDREC<AUD, sev, ARD-AD -20 or less (6010)") + 1,
            at("label **Retrieval Deficit not apparent, ARD-AD -7 to 7 (6015)"));
  EXPECT_EQ(at("label **Retrieval Deficit not apparent, ARD-AD -7 to 7 (6015)") + 1, at("MOX6015"));

  // A second run with trace mode off must append the same keys and record no label, so trace mode
  // only adds labels and never changes which paragraphs are written.
  RecordingParagraphSink plain(false);
  MoxInterpretation(state, plain);
  EXPECT_EQ(plain.keys(), sink.keys());
  EXPECT_FALSE(plain.steps().join("|").contains("label "));
}

}  // namespace
