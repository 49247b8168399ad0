/*
 * Compares the ZANT-III ability score chosen in the options with the MOX-III Working, Immediate
 * and General Memory indexes, and turns the comparisons into paragraph keys. The read functions
 * fill the MoxNarrativeState first. ReadAbilityMemoryComparisons stores each index's state,
 * reference phrase and base rate through the member pointers of kMemoryIndexes.
 * ReadAbilityInterpretation stores whether the ability score goes uninterpreted and whether the
 * ZANT-III part is in the report. The number functions then map the stored states to keys by their
 * rank in kComparedStates, and WriteAbilityMemoryRules writes a trace label for every rule and a
 * paragraph for each rule that holds.
 */
#include "mox_ability_memory.h"

#include <algorithm>

#include "case_info_pass.h"
#include "iq_not_interpreted.h"
#include "mox_numbers.h"
#include "mox_state_reader.h"
#include "mox_values.h"
#include "zant_numbers.h"

namespace {

using enum MoxValue;
using S = MoxNarrativeState;

// The abilities the ZANT-III part reads each IQ as a summary of.
constexpr MemoryAbility kAbilities[] = {
    {.name = "VIQ", .words = "Verbal IQ", .measures = "verbal intellectual ability", .composite = zant::VIQ},
    {.name = "PIQ", .words = "Performance IQ", .measures = "nonverbal intellectual ability", .composite = zant::PIQ},
    {.name = "FSIQ", .words = "Full Scale IQ", .measures = "general intellectual ability", .composite = zant::FSIQ},
};
// Returned when the options' ability index matches no entry. Its composite of -1 stops every
// comparison before any score is read, and AbilityChosen treats its name as no choice.
constexpr MemoryAbility kNoAbility = {.name = "NONE", .words = "", .measures = "", .composite = -1};

// The library's numbers of the three memory indexes and where each comparison goes.
struct MemoryIndex {
  // The index number passed to the library, the MoxValue under which the comparison's state is
  // stored, and the state fields that receive its reference phrase and its base rate in words.
  mox::Index index;
  MoxValue comparison;
  QString S::*reference;
  QString S::*baseRate;
};
const MemoryIndex kMemoryIndexes[] = {
    {mox::WM, IQvsWM, &S::WMReference, &S::WMBaseRate},
    {mox::IMM, IQvsIMM, &S::IMMReference, &S::IMMBaseRate},
    {mox::GM, IQvsGM, &S::GMReference, &S::GMBaseRate},
};

// A difference the library could not give is NotCompared, and a known but not significant one is
// Equal. Otherwise a lower memory score means the ability stands higher; any other significant
// difference means it stands lower.
AbilityMemoryState StateOf(const AbilityMemoryDifference& difference) {
  if (!difference.known()) return AbilityMemoryState::NotCompared;
  if (!difference.significant()) return AbilityMemoryState::Equal;
  return difference.memoryLower() ? AbilityMemoryState::AbilityHigher : AbilityMemoryState::AbilityLower;
}

// What a comparison can come to, in the order its paragraphs are numbered.
constexpr AbilityMemoryState kComparedStates[] = {AbilityMemoryState::Equal, AbilityMemoryState::AbilityHigher,
                                                  AbilityMemoryState::AbilityLower};

// Every number function checks this before ranking. Rank and Relation are meant only for the three
// states of kComparedStates, and Relation indexes a three-character string by the rank.
bool Known(AbilityMemoryState state) { return state != AbilityMemoryState::NotCompared; }

// The place of a state that was compared in that order, from 0.
int Rank(AbilityMemoryState state) { return static_cast<int>(state) - static_cast<int>(AbilityMemoryState::Equal); }

// "=", ">" or "<": how the ability stands to the memory index in the state.
QString Relation(AbilityMemoryState state) { return QString(QStringLiteral("=><")[Rank(state)]); }

// A comparison missing from the state reads as NotCompared; ReadAbilityMemoryComparisons leaves it
// missing when the index was not compared.
AbilityMemoryState StateOf(const S& state, MoxValue comparison) {
  return state.has(comparison) ? MoxComparison(state, comparison) : AbilityMemoryState::NotCompared;
}

// The paragraphs that give Immediate and General Memory against an ability
// score the report does not interpret, as the scores stand.
int UninterpretedImmediateNumber(AbilityMemoryState iqVsImmediate) { return 2310 + Rank(iqVsImmediate); }
// Immediate and General Memory keep separate blocks five apart: ranks 0 to 2 give 2310 to 2312 and
// 2315 to 2317.
int UninterpretedGeneralNumber(AbilityMemoryState iqVsGeneral) { return 2315 + Rank(iqVsGeneral); }

}  // namespace

// A linear search of the three abilities by composite number. An index that matches none, such as
// 3 in the tests, gives kNoAbility.
const MemoryAbility& ChosenMemoryAbility(const NarrativeOptions& options) {
  for (const MemoryAbility& ability : kAbilities) {
    if (ability.composite == options.zantAbilityIndex) return ability;
  }
  return kNoAbility;
}

// A moxMemAbility of 1 selects .05; any other value, 0 included, gives .01.
double AbilityMemoryLevel(const NarrativeOptions& options) { return options.moxMemAbility == 1 ? 0.05 : 0.01; }

// Each early return gives a NotCompared comparison with an empty reference. This happens when no
// ability is chosen, when the ability's composite score has no text, or when the library marks the
// difference unknown.
AbilityMemoryComparison CompareAbilityWithMemory(const NarrativeSources& sources, int index,
                                                 const QString& whose) {
  AbilityMemoryComparison comparison;
  const MemoryAbility& ability = ChosenMemoryAbility(sources.options);
  if (ability.composite < 0) return comparison;
  const QString abilityScore = sources.scores.text("GetZantCompositeIQIndex", {ability.composite});
  if (abilityScore.isEmpty()) return comparison;
  // A true memoryMethod compares memory with the ability score itself. False compares it with the
  // score that the library predicts from the ability score.
  const AbilityMemoryMethod method =
      sources.options.memoryMethod ? AbilityMemoryMethod::Simple : AbilityMemoryMethod::Predicted;
  comparison.library = ReadAbilityMemoryDifference(sources.scores, method, index);
  comparison.state = StateOf(comparison.library);
  if (comparison.state == AbilityMemoryState::NotCompared) return comparison;
  // The pronoun is read from the case sex value only when no owner word is given; in the tests a
  // value of 1 gives "his".
  const QString his =
      whose.isEmpty() ? PronounsFor(static_cast<int>(sources.scores.number("GetCaseSexValue"))).his : whose;
  const QString score =
      QStringLiteral("%1 ZANT-III %2 of %3").arg(his, QLatin1String(ability.words), abilityScore.trimmed());
  // Traced from the tests: a prediction of 71 from a Verbal IQ of 88 gives "the score of 71
  // predicted from his ZANT-III Verbal IQ of 88". Under the simple method the phrase is just "his
  // ZANT-III Verbal IQ of 88". Both texts are trimmed, so spaces around them never enter the
  // sentence.
  comparison.reference = method == AbilityMemoryMethod::Simple
                             ? score
                             : QStringLiteral("the score of %1 predicted from %2")
                                   .arg(comparison.library.predicted.trimmed(), score);
  return comparison;
}

// Each index is compared with no owner word, so its reference uses the pronoun. The fields of an
// index that was not compared are overwritten with empty text, and its base rate turns into words
// only when it was compared.
void ReadAbilityMemoryComparisons(const NarrativeSources& sources, MoxNarrativeState& state) {
  for (const MemoryIndex& memory : kMemoryIndexes) {
    const AbilityMemoryComparison comparison = CompareAbilityWithMemory(sources, memory.index);
    SetMoxComparison(state, memory.comparison, comparison.state);
    state.*memory.reference = comparison.reference;
    state.*memory.baseRate = Known(comparison.state) ? BaseRateInWords(comparison.library.baseRate) : QString();
  }
}

void ReadAbilityInterpretation(const PassInputs& in, MoxNarrativeState& state) {
  const int composite = ChosenMemoryAbility(in.sources.options).composite;
  // The flag is 1 only when an ability is chosen and IqNotInterpreted holds for its composite.
  // With NONE it is 0, so the not-interpreted rules stay off.
  SetMoxValue(state, AbilityScoreNotInterpreted, composite >= 0 && IqNotInterpreted(in, composite) ? 1 : 0, true);
  SetMoxValue(state, ZantPartInReport, in.states.zant.partOfReport ? 1 : 0, true);
}

// The value must be both present and equal to 1, so a state that was never read counts as
// interpreted.
bool AbilityNotInterpreted(const MoxNarrativeState& state) {
  return state.has(AbilityScoreNotInterpreted) && state.AbilityScoreNotInterpreted == 1;
}

// The immediate state picks a block of 30 and the general state a step of 10 within it, so the
// nine pairs get distinct numbers from 2200 to 2280. For example, immediate AbilityHigher (rank 1)
// with general AbilityLower (rank 2) gives 2200 + 30 + 20 = 2250.
int AbilityMemoryKeyNumber(AbilityMemoryState iqVsImmediate, AbilityMemoryState iqVsGeneral) {
  if (!Known(iqVsImmediate) || !Known(iqVsGeneral)) return 0;
  return 2200 + 30 * Rank(iqVsImmediate) + 10 * Rank(iqVsGeneral);
}

// Ranks 0 to 2 give 2290 to 2292. A NotCompared state gives 0, which matches no rule.
int ImmediateOnlyKeyNumber(AbilityMemoryState iqVsImmediate) {
  return Known(iqVsImmediate) ? 2290 + Rank(iqVsImmediate) : 0;
}

int GeneralOnlyKeyNumber(AbilityMemoryState iqVsGeneral) { return Known(iqVsGeneral) ? 2295 + Rank(iqVsGeneral) : 0; }

// An ability score of 0 or less, or one the report does not interpret, gives 0. Without a General
// Memory index only the immediate comparison counts, and without Immediate Memory only the general
// one. With both indexes the pair number is used, which is 0 if either index was not compared.
int AbilityMemoryParagraphNumber(const MoxNarrativeState& state) {
  if (state.AbilityScore <= 0 || AbilityNotInterpreted(state)) return 0;
  const AbilityMemoryState immediate = StateOf(state, IQvsIMM);
  const AbilityMemoryState general = StateOf(state, IQvsGM);
  if (!state.has(GM)) return ImmediateOnlyKeyNumber(immediate);
  if (!state.has(IMM)) return GeneralOnlyKeyNumber(general);
  return AbilityMemoryKeyNumber(immediate, general);
}

// Counterpart of AbilityMemoryParagraphNumber: it returns numbers only where that function returns
// 0, with immediate before general and an uncompared index skipped. For example, Equal for both
// indexes gives {2310, 2315}.
std::vector<int> UninterpretedAbilityNumbers(const MoxNarrativeState& state) {
  if (state.AbilityScore <= 0 || !AbilityNotInterpreted(state)) return {};
  std::vector<int> numbers;
  const AbilityMemoryState immediate = StateOf(state, IQvsIMM);
  const AbilityMemoryState general = StateOf(state, IQvsGM);
  if (Known(immediate)) numbers.push_back(UninterpretedImmediateNumber(immediate));
  if (Known(general)) numbers.push_back(UninterpretedGeneralNumber(general));
  return numbers;
}

namespace {

// The options name an ability score to set memory against.
bool AbilityChosen(const MoxNarrativeState& state) {
  // An empty name and "NONE" both mean that the options choose no ability.
  return !state.AbilityName.isEmpty() && state.AbilityName != QLatin1String(kNoAbility.name);
}

}  // namespace

// Gives 0 when no ability is chosen, when the ability score was computed, or when no memory index
// exists to set it against. Otherwise it gives 2302 if some ZANT-III subtests were scored, and
// 2303 if none were, unless the report has already said that none were.
int AbilityNotComputedNumber(const MoxNarrativeState& state) {
  if (!AbilityChosen(state) || state.has(IQ)) return 0;
  if (!state.has(WM) && !state.has(IMM) && !state.has(GM)) return 0;
  if (state.ZantScored) return 2302;
  return state.ZantUnscoredSaid ? 0 : 2303;
}

void WriteAbilityMemoryRules(const MoxNarrativeState& state, ParagraphSink& sink) {
  // Both trace labels are shown whenever an ability is chosen, but a paragraph only for the number
  // AbilityNotComputedNumber picked. When no ability is chosen, the break skips both labels.
  const int notComputed = AbilityNotComputedNumber(state);
  for (int number : {2302, 2303}) {
    if (!AbilityChosen(state)) break;
    sink.showTraceText(QLatin1String(number == 2302 ? "**ABILITY SCORE CHOSEN, NOT COMPUTED (%1)**"
                                                    : "**ABILITY SCORE CHOSEN, NO ZANT-III SCORES (%1)**")
                           .arg(QString::number(number)));
    if (number == notComputed) sink.addParagraph(QStringLiteral("MOX%1").arg(number));
  }
  // Without an ability score no comparison rule applies. The blank line follows only when a
  // not-computed paragraph was written.
  if (state.AbilityScore <= 0) {
    if (notComputed != 0) sink.addBlankLines();
    return;
  }
  const int chosen = AbilityMemoryParagraphNumber(state);
  const std::vector<int> uninterpreted = UninterpretedAbilityNumbers(state);
  // The labels below leave their last placeholder open, so label.arg(number) fills it with the
  // rule's number. A rule holds when its number is the chosen paragraph or one of the
  // uninterpreted numbers. Those two never hold in the same call, and 0 matches no rule.
  const auto rule = [&](const QString& label, int number) {
    sink.showTraceText(label.arg(number));
    const bool holds = number == chosen || std::find(uninterpreted.begin(), uninterpreted.end(), number) !=
                                               uninterpreted.end();
    if (holds) sink.addParagraph(QStringLiteral("MOX%1").arg(number));
  };
  // All nine pairs are traced in a fixed order whether or not they hold, followed by the
  // single-index rules, so the trace names every rule once.
  for (AbilityMemoryState immediate : kComparedStates) {
    for (AbilityMemoryState general : kComparedStates) {
      rule(QStringLiteral("**IQ%1IMM AND IQ%2GMI (%3)**").arg(Relation(immediate), Relation(general)),
           AbilityMemoryKeyNumber(immediate, general));
    }
  }
  for (AbilityMemoryState immediate : kComparedStates) {
    rule(QStringLiteral("**IQ%1IMM, GMI NOT COMPUTED (%2)**").arg(Relation(immediate)),
         ImmediateOnlyKeyNumber(immediate));
  }
  for (AbilityMemoryState general : kComparedStates) {
    rule(QStringLiteral("**IQ%1GMI, IMM NOT COMPUTED (%2)**").arg(Relation(general)), GeneralOnlyKeyNumber(general));
  }
  // An ability score the report does not interpret: said once, before the first
  // comparison with it, which is Working Memory's when that was compared.
  const bool first = !uninterpreted.empty() && !state.has(IQvsWM);
  // Chooses between the two cautions: 2300 explains the matter itself, while 2301 refers to the
  // ZANT-III part. Both labels are traced either way.
  const bool zantPart = state.has(ZantPartInReport) && state.ZantPartInReport == 1;
  sink.showTraceText(QStringLiteral("**ABILITY SCORE NOT INTERPRETED, FIRST COMPARISON, NO ZANT-III PART (2300)**"));
  if (first && !zantPart) sink.addParagraph(QLatin1String(kAbilityNotInterpretedCaution));
  sink.showTraceText(QStringLiteral("**ABILITY SCORE NOT INTERPRETED, FIRST COMPARISON, ZANT-III PART (2301)**"));
  if (first && zantPart) sink.addParagraph(QLatin1String(kAbilityNotInterpretedAsTheZantPartSays));
  for (AbilityMemoryState immediate : kComparedStates) {
    rule(QStringLiteral("**ABILITY SCORE NOT INTERPRETED, IQ%1IMM (%2)**").arg(Relation(immediate)),
         UninterpretedImmediateNumber(immediate));
  }
  for (AbilityMemoryState general : kComparedStates) {
    rule(QStringLiteral("**ABILITY SCORE NOT INTERPRETED, IQ%1GMI (%2)**").arg(Relation(general)),
         UninterpretedGeneralNumber(general));
  }
  // The closing blank line is written on every call that has an ability score, whether or not any
  // paragraph held.
  sink.addBlankLines();
}

// The keys are built from the same number functions the rules use, so a renumbering carries over.
// The list holds 9 pairs, 3 and 3 single-index keys, 2302 and 2303, the two cautions, then 3 and 3
// uninterpreted keys: 25 in all.
QStringList AbilityMemoryRuleKeys() {
  QStringList keys;
  const auto add = [&](int number) { keys << QStringLiteral("MOX%1").arg(number); };
  for (AbilityMemoryState immediate : kComparedStates) {
    for (AbilityMemoryState general : kComparedStates) add(AbilityMemoryKeyNumber(immediate, general));
  }
  for (AbilityMemoryState state : kComparedStates) add(ImmediateOnlyKeyNumber(state));
  for (AbilityMemoryState state : kComparedStates) add(GeneralOnlyKeyNumber(state));
  keys << QStringLiteral("MOX2302") << QStringLiteral("MOX2303");
  keys << QLatin1String(kAbilityNotInterpretedCaution) << QLatin1String(kAbilityNotInterpretedAsTheZantPartSays);
  for (AbilityMemoryState state : kComparedStates) add(UninterpretedImmediateNumber(state));
  for (AbilityMemoryState state : kComparedStates) add(UninterpretedGeneralNumber(state));
  return keys;
}
