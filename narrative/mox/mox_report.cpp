/*
 * Writes the MOX-III part of a report. WriteMoxReport fills the shared MoxNarrativeState from
 * scores, base rates, critical values and ability comparisons. It then writes the cautions and
 * MoxInterpretation's sections in a fixed order. MoxReachableKeys walks the same sections in the
 * same order to list every key they can write.
 */
#include "mox_report.h"

#include "mox_ability_memory.h"
#include "mox_base_rates.h"
#include "mox_cautionary_part.h"
#include "mox_rule_sections.h"
#include "mox_state_reader.h"

namespace {

// The rule sections after the ability-memory states.
std::vector<const std::vector<MoxStep>*> SectionsAfterStates() {
  // One list serves both the writer and the key listing, so the two stay in step for the sections
  // after the ability-memory rules.
  return {&LearningRules(), &ModalitySpecificMemoryRules(), &RetentionRules(), &RetrievalRules()};
}

}  // namespace

void WriteMoxReport(NarrativeContext& context) {
  MoxNarrativeState& state = context.states.mox;
  ReadMoxScores(context.sources, state);
  // A base-rate failure is stored in dataFaults and the report goes on. Rules that need a missing
  // base rate still run.
  if (const QString fault = ReadMoxBaseRates(context.baseRateDatabase, state); !fault.isEmpty()) {
    context.dataFaults << fault;
  }
  ReadMoxCriticalValues(context.sources, state);
  ReadAbilityMemoryComparisons(context.sources, state);
  ReadAbilityInterpretation(context.inputs(), state);
  // Runs after every reader, so the classes and the rules see a complete state.
  SetMoxClasses(context.writers, state);
  // Blank lines follow the cautions only when WriteCautionaryPart reports that it wrote something.
  if (WriteCautionaryPart(context)) context.sink.addBlankLines();
  MoxInterpretation(state, context.sink);
}

void MoxInterpretation(const MoxNarrativeState& state, ParagraphSink& sink) {
  RunMoxSteps(WorkingMemoryRules(), state, sink);
  RunMoxSteps(ImmediateAndGeneralMemoryRules(), state, sink);
  sink.addBlankLines();
  sink.addBlankLines();
  WriteAbilityMemoryRules(state, sink);
  for (const std::vector<MoxStep>* section : SectionsAfterStates()) RunMoxSteps(*section, state, sink);
}

QStringList MoxReachableKeys() {
  QStringList keys = {QStringLiteral("mox05")};
  keys << CautionaryKeys();
  const auto ruleKeys = [&](const std::vector<MoxStep>& steps) {
    for (const MoxStep& step : steps) {
      // Labels and blanks write no key, so only Rule and Opening steps count. A key that several
      // rules share is listed once.
      const bool writes = step.kind == MoxStep::Kind::Rule || step.kind == MoxStep::Kind::Opening;
      if (writes && !keys.contains(step.text)) keys << step.text;
    }
  };
  ruleKeys(WorkingMemoryRules());
  ruleKeys(ImmediateAndGeneralMemoryRules());
  for (const QString& key : AbilityMemoryRuleKeys()) {
    if (!keys.contains(key)) keys << key;
  }
  for (const std::vector<MoxStep>* section : SectionsAfterStates()) ruleKeys(*section);
  return keys;
}
