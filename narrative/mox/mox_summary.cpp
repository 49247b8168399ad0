#include "mox_summary.h"

#include "frame_guard.h"
#include "mox_ability_memory.h"
#include "mox_comparisons.h"
#include "report_codes.h"

namespace {

using namespace mox_rules;
using S = MoxNarrativeState;

// An index's sentence: its level, or that it could not be computed; and its
// level with the cautions of the MOX-III part, for every level the summary
// gives when the part gave a caution (the first names them, the later ones
// refer to the same cautions).
struct IndexSentence {
  MoxValue index;
  const char* given;
  const char* missing;
  const char* givenWithCaution;
};
// General Memory first: its sentence opens the memory summary.
constexpr IndexSentence kIndexSentences[] = {
    {GM, "sum130", "sum160", "sum131"},
    {IMM, "sum161", "sum162", "sum165"},
    {WM, "sum163", "sum164", "sum166"},
};

// After the comparisons with an ability score the report does not interpret: that no
// conclusion is drawn from them.
constexpr const char* kNoConclusionFromTheAbilityScore = "sum2300";

// Heard against seen material, right after presentation and after a delay,
// tested as the MOX-III part's comparison paragraphs test it.
enum class Stronger { None, Heard, Seen };

Stronger StrongerOf(const S& state, const std::vector<MoxValue>& pair, const std::vector<MoxValue>& scatter,
                    bool (*heard)(const MoxRuleInputs&), bool (*seen)(const MoxRuleInputs&)) {
  std::vector<MoxValue> inputs = pair;
  inputs.insert(inputs.end(), scatter.begin(), scatter.end());
  if (!AllGiven(state, inputs)) return Stronger::None;
  const MoxRuleInputs values(state, inputs);
  if (heard(values)) return Stronger::Heard;
  if (seen(values)) return Stronger::Seen;
  return Stronger::None;
}

// The sentences of one stronger modality: both times, right after
// presentation only, after a delay only.
struct ModalityKeys {
  const char* both;
  const char* immediate;
  const char* delayed;
};
constexpr ModalityKeys kHeardKeys = {"sum170", "sum172", "sum174"};
constexpr ModalityKeys kSeenKeys = {"sum171", "sum173", "sum175"};

const ModalityKeys& ModalityKeysOf(Stronger stronger) { return stronger == Stronger::Heard ? kHeardKeys : kSeenKeys; }

QStringList ModalitySentenceKeys(const S& state) {
  const Stronger immediate =
      StrongerOf(state, kImmediatePair, kImmediateScatter, AuditoryImmediateHigher, VisualImmediateHigher);
  const Stronger delayed = StrongerOf(state, kDelayedPair, kDelayedScatter, AuditoryDelayedHigher, VisualDelayedHigher);
  if (immediate != Stronger::None && immediate == delayed) return {QLatin1String(ModalityKeysOf(immediate).both)};
  QStringList keys;
  if (immediate != Stronger::None) keys << QLatin1String(ModalityKeysOf(immediate).immediate);
  if (delayed != Stronger::None) keys << QLatin1String(ModalityKeysOf(delayed).delayed);
  return keys;
}

const QString kError = QStringLiteral("Error writing summary");

}  // namespace

void WriteMemorySummary(NarrativeContext& context) {
  const S& state = context.states.mox;
  const bool cautioned = !state.CautionAreas.isEmpty();
  for (const IndexSentence& sentence : kIndexSentences) {
    const char* given = cautioned ? sentence.givenWithCaution : sentence.given;
    const char* key = state.has(sentence.index) ? given : sentence.missing;
    RunGuarded(context, kError, [&] { context.sink.addParagraph(QLatin1String(key)); });
  }
  for (const QString& key : ModalitySentenceKeys(state)) {
    RunGuarded(context, kError, [&] { context.sink.addParagraph(key); });
  }
}

void WriteAbilityMemorySummary(NarrativeContext& context) {
  const S& state = context.states.mox;
  const auto add = [&](const QString& key) { RunGuarded(context, kError, [&] { context.sink.addParagraph(key); }); };
  if (const int notComputed = AbilityNotComputedNumber(state); notComputed != 0) {
    add(QStringLiteral("sum%1").arg(notComputed));
    return;
  }
  const std::vector<int> uninterpreted = UninterpretedAbilityNumbers(state);
  if (!uninterpreted.empty()) {
    for (int number : uninterpreted) add(QStringLiteral("sum%1").arg(number));
    add(QLatin1String(kNoConclusionFromTheAbilityScore));
    return;
  }
  const int number = AbilityMemoryParagraphNumber(state);
  if (number != 0) add(QStringLiteral("sum%1").arg(number));
}

std::vector<FrameParagraph> MemorySummaryParagraphs() {
  const std::vector<int> withMox = InterpretiveCodesWith(&ReportFacts::mox);
  std::vector<FrameParagraph> paragraphs;
  const auto add = [&](const QString& key) { paragraphs.push_back({ParagraphTable::Summary, key, withMox}); };
  for (const IndexSentence& sentence : kIndexSentences) {
    for (const char* key : {sentence.given, sentence.missing, sentence.givenWithCaution}) add(QLatin1String(key));
  }
  for (const ModalityKeys& keys : {kHeardKeys, kSeenKeys}) {
    for (const char* key : {keys.both, keys.immediate, keys.delayed}) add(QLatin1String(key));
  }
  // The MOX-III part's ability paragraphs under "sum", but for its caution
  // before the first comparison with an uninterpreted ability score: the summary's own
  // stands after its comparisons.
  for (const QString& key : AbilityMemoryRuleKeys()) {
    if (key == QLatin1String(kAbilityNotInterpretedCaution) || key == QLatin1String(kAbilityNotInterpretedAsTheZantPartSays))
      continue;
    add(QStringLiteral("sum") + key.mid(3));
  }
  add(QLatin1String(kNoConclusionFromTheAbilityScore));
  return paragraphs;
}
