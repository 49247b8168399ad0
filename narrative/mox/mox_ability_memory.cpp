#include "mox_ability_memory.h"

#include <cmath>

#include "mox_values.h"
#include "summary.h"

namespace {

using enum MoxValue;

// A state's table: its value and when it holds, d being memory minus ability
// and c the critical value.
struct StateLine {
  int state;
  bool (*holds)(double d, double c);
};
constexpr StateLine kStateLines[] = {
    {1, [](double d, double c) { return std::abs(d) < c; }},
    {2, [](double d, double c) { return std::abs(d) >= c && d < -1; }},
    {3, [](double d, double c) { return std::abs(d) >= c && d > 1; }},
};

int StateOf(const MoxNarrativeState& s, MoxValue memory, MoxValue critical) {
  if (!s.has(IQ) || !s.has(memory) || !s.has(critical)) return 0;
  const double d = s.*MoxValueField(memory) - s.AbilityScore;
  const double c = s.*MoxValueField(critical);
  int state = 0;
  for (const StateLine& line : kStateLines) {
    if (line.holds(d, c)) state = line.state;
  }
  return state;
}

// "=", ">" or "<": how the ability stands to the memory index in the state.
QString Relation(int state) { return QString(QStringLiteral("=><")[state - 1]); }

}  // namespace

void SetAbilityMemoryStates(MoxNarrativeState& state) {
  state.IQvsIMMState = StateOf(state, IMM, CritAMIMM);
  state.IQvsGMState = StateOf(state, GM, CritAMGM);
}

void WriteAbilityMemoryRules(const MoxNarrativeState& state, ParagraphSink& sink) {
  if (state.AbilityScore <= 0) return;
  for (int immediate = 1; immediate <= 3; ++immediate) {
    for (int general = 1; general <= 3; ++general) {
      const int number = AbilityMemoryKeyNumber(immediate, general);
      sink.showTraceText(
          QStringLiteral("**IQ%1IMM AND IQ%2GMI (%3)**").arg(Relation(immediate), Relation(general)).arg(number));
      if (state.IQvsIMMState == immediate && state.IQvsGMState == general) {
        sink.addParagraph(QStringLiteral("MOX%1").arg(number));
      }
    }
  }
  sink.addBlankLines();
}

QStringList AbilityMemoryRuleKeys() {
  QStringList keys;
  for (int immediate = 1; immediate <= 3; ++immediate) {
    for (int general = 1; general <= 3; ++general)
      keys << QStringLiteral("MOX%1").arg(AbilityMemoryKeyNumber(immediate, general));
  }
  return keys;
}
