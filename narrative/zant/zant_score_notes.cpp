// How the IQs were computed: a prorated IQ, or one with a supplementary
// subtest in place of a core one, is said to be so where it is first given.

#include "zant_rule_base.h"
#include "zant_rule_keys.h"

namespace {

using Side = ZantRuleBase::Side;

struct ScoreNote {
  int step;
  Side side;
  bool (*when)(const ZantNarrativeState&);
  const char* key;
};
const ScoreNote kScoreNotes[] = {
    {.step = 260, .side = Side::Verbal, .when = [](const ZantNarrativeState& s) { return s.LNForDigitSpan; },
     .key = "ZANT2571"},
    {.step = 261, .side = Side::Verbal, .when = [](const ZantNarrativeState& s) { return s.VIQProrated; },
     .key = "ZANT2570"},
    {.step = 262, .side = Side::Performance, .when = [](const ZantNarrativeState& s) { return s.SSForDigitSymbol; },
     .key = "ZANT2573"},
    {.step = 263, .side = Side::Performance,
     .when = [](const ZantNarrativeState& s) { return s.PIQProrated && !s.OAInPIQ; }, .key = "ZANT2572"},
    {.step = 264, .side = Side::Performance,
     .when = [](const ZantNarrativeState& s) { return s.OAInPIQ && !s.PIQProrated; }, .key = "ZANT2574"},
    {.step = 265, .side = Side::Performance,
     .when = [](const ZantNarrativeState& s) { return s.OAInPIQ && s.PIQProrated; }, .key = "ZANT2575"},
};

}  // namespace

void ZantRuleBase::scoreNotes(Side side) {
  bool& written = notesWritten_[side == Side::Verbal ? 0 : 1];
  if (written) return;
  written = true;
  for (const ScoreNote& note : kScoreNotes) {
    if (note.side == side && holds(note.step, [&] { return note.when(state_); })) append(note.key);
  }
}

void AddScoreNoteKeys(QStringList& keys) {
  for (const ScoreNote& note : kScoreNotes) keys << QLatin1String(note.key);
}
