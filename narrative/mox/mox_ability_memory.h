#pragma once

#include <QStringList>

#include <vector>

#include "ability_memory_source.h"
#include "mox_narrative_state.h"
#include "narrative_context.h"
#include "narrative_sources.h"
#include "paragraph_sink.h"

// The ability score against Working, Immediate and General Memory. The
// scoring library compares them by the method and at the level chosen in the
// options, and the Statistical report prints its values; the texts describe
// the same values. Then the rules that write the comparison of immediate and
// of general memory, MOX2200 to MOX2297.

// The ZANT-III score the options compare memory with.
struct MemoryAbility {
  const char* name;      // "VIQ", "PIQ", "FSIQ", "NONE"
  const char* words;     // "Verbal IQ"; empty for NONE
  const char* measures;  // what the score summarizes: "verbal intellectual ability"; empty for NONE
  int composite;         // of GetZantCompositeIQIndex; -1 for NONE
};
const MemoryAbility& ChosenMemoryAbility(const NarrativeOptions& options);

// The level at which the options test the ability against memory: .01 or .05.
double AbilityMemoryLevel(const NarrativeOptions& options);

struct AbilityMemoryComparison {
  AbilityMemoryDifference library;
  AbilityMemoryState state = AbilityMemoryState::NotCompared;
  // What memory is compared with, for the sentence "... is significantly lower
  // than <reference>": "her ZANT-III Full Scale IQ of 139", or under the
  // predicted method "the score of 126 predicted from her ZANT-III Full Scale
  // IQ of 139". Empty when not compared.
  QString reference;
};

// A primary index (mox_numbers.h) against the ability score of the options. The
// reference names the ability score as the client's by `whose` ("Ann's"),
// or by the pronoun when it is empty.
AbilityMemoryComparison CompareAbilityWithMemory(const NarrativeSources& sources, int index,
                                                 const QString& whose = {});

// The comparisons of Working, Immediate and General Memory into the state:
// their states (missing when not compared), references and base rates in words.
void ReadAbilityMemoryComparisons(const NarrativeSources& sources, MoxNarrativeState& state);

// Into the state: whether the ability score is an IQ that the report gives
// without interpreting it (IqNotInterpreted), and whether the report has the
// ZANT-III part, which then says so.
void ReadAbilityInterpretation(const PassInputs& in, MoxNarrativeState& state);

// The ability score is an IQ the report does not interpret: each comparison
// is then given as the scores stand, with no conclusion drawn from it.
bool AbilityNotInterpreted(const MoxNarrativeState& state);

// With an ability score chosen but not computed: its paragraph
// (AbilityNotComputedNumber) after its labels. With an ability score above 0: the trace label of each pair of states and
// the paragraph of the pair that holds; then, when one of the two indexes
// could not be computed, the paragraph of the other's state alone. When the
// ability score is an IQ the report does not interpret, none of those but,
// after their labels, the caution that says so (unless the Working Memory
// comparison gave it first) and each index's comparison as the scores stand,
// MOX2300 to MOX2317. Then a blank line. Nothing without an ability score.
void WriteAbilityMemoryRules(const MoxNarrativeState& state, ParagraphSink& sink);

// The keys, in rule order.
QStringList AbilityMemoryRuleKeys();

// The number of a pair of states' paragraph, 2200 to 2280, which the MOX-III
// part writes under "MOX" and the summary under "sum"; 0 when either was not
// compared.
int AbilityMemoryKeyNumber(AbilityMemoryState iqVsImmediate, AbilityMemoryState iqVsGeneral);
// The number of one index's paragraph when the other could not be computed:
// 2290 to 2292 for immediate memory, 2295 to 2297 for general memory; 0 when
// it was not compared.
int ImmediateOnlyKeyNumber(AbilityMemoryState iqVsImmediate);
int GeneralOnlyKeyNumber(AbilityMemoryState iqVsGeneral);

// The number of the paragraph that the state's comparisons call for, pair or
// single, 0 for none; 0 also when the ability score is not interpreted.
int AbilityMemoryParagraphNumber(const MoxNarrativeState& state);

// With an ability score the report does not interpret: the numbers of the paragraphs
// that give Immediate and General Memory against it as the scores stand,
// 2310 to 2312 and 2315 to 2317 by the comparison's state, for each index
// compared; none otherwise. The MOX-III part writes them under "MOX", the
// summary under "sum".
std::vector<int> UninterpretedAbilityNumbers(const MoxNarrativeState& state);

// The ability score chosen in the options could not be computed, though a
// memory index it would be set against was: the number of the paragraph that
// says so where the comparisons would stand, with why (2302: the ZANT-III
// subtests scored do not make it up; 2303: no ZANT-III subtest was scored),
// which the MOX-III part writes under "MOX" and the summary under "sum"; 0
// otherwise, and 0 when the options choose no ability score or the report has
// said already that no ZANT-III score was recorded.
int AbilityNotComputedNumber(const MoxNarrativeState& state);

// The caution before the first comparison with an ability score the report
// does not interpret: it says why without the ZANT-III part, and refers to
// that part when the report has it.
inline constexpr const char* kAbilityNotInterpretedCaution = "MOX2300";
inline constexpr const char* kAbilityNotInterpretedAsTheZantPartSays = "MOX2301";
