#include "zant_rule_base.h"

#include <limits>

#include "score_source.h"
#include "zant_bands.h"
#include "zant_numbers.h"
#include "zant_rule_keys.h"
#include "zant_standard_error.h"
#include "zant_tables.h"

namespace {

// The FSIQ paragraphs, when the FSIQ is interpreted in full or in part.
struct FsiqRule {
  int step;
  int interpretable;  // the FSIQInterpretable value the rule needs; 0 for 1 or 2
  std::initializer_list<const char*> keys;
  bool givesFsiq = false;  // the FSIQ is first given here, followed by the notes on its IQs
};
const FsiqRule kFsiqRules[] = {
    {.step = 10, .interpretable = 0, .keys = {"ZANT250", "ZANT255"}, .givesFsiq = true},
    {.step = 11, .interpretable = 2, .keys = {"ZANT2311"}},
    {.step = 12, .interpretable = 1, .keys = {"ZANT1030", "ZANT1035"}},
};
// Then, for an FSIQ interpreted in full, the paragraph of its band (80 to 119 has none).
constexpr int kFsiqBandStep = 13;
const ScoreBand kFsiqBands[] = {
    {.from = kLowest, .below = 70, .key = "ZANT1010"},
    {.from = 70, .below = 80, .key = "ZANT1015"},
    {.from = 120, .below = 130, .key = "ZANT1020"},
    {.from = 130, .below = kHighest, .key = "ZANT1025"},
};

// The caution paragraphs of the three blocks. A row marked elseOfPrevious is
// tested only when no row of its run before it held.
struct CautionRow {
  int step;
  ZantRuleBase::CautionKind kind;
  bool elseOfPrevious;
  bool (*when)(const ZantNarrativeState&);
  const char* blockA;
  const char* blockB;
  const char* blockC;
};
using Kind = ZantRuleBase::CautionKind;
const CautionRow kCautionRows[] = {
    {.step = 20, .kind = Kind::VisionMotor, .elseOfPrevious = false,
     .when = [](const ZantNarrativeState& s) { return s.VisionFlag && !s.MotorFlag; },
     .blockA = "ZANT2150", .blockB = "ZANT0017", .blockC = "ZANT2250"},
    {.step = 21, .kind = Kind::VisionMotor, .elseOfPrevious = false,
     .when = [](const ZantNarrativeState& s) { return s.MotorFlag && !s.VisionFlag; },
     .blockA = "ZANT2155", .blockB = "ZANT0018", .blockC = "ZANT2255"},
    {.step = 22, .kind = Kind::VisionMotor, .elseOfPrevious = false,
     .when = [](const ZantNarrativeState& s) { return s.VisionFlag && s.MotorFlag; },
     .blockA = "ZANT2160", .blockB = "ZANT0019", .blockC = "ZANT2260"},
    {.step = 23, .kind = Kind::English, .elseOfPrevious = false,
     .when = [](const ZantNarrativeState& s) { return s.EnglishFlag; },
     // With the comparison, the paragraph on language and schooling, which
     // always stands with this one, says what the difficulty means for it.
     .blockA = "ZANT2145", .blockB = nullptr, .blockC = "ZANT2251"},
    {.step = 24, .kind = Kind::Hearing, .elseOfPrevious = false,
     .when = [](const ZantNarrativeState& s) { return s.HearingFlag; },
     .blockA = "ZANT2146", .blockB = "ZANT0022", .blockC = "ZANT2394"},
    {.step = 25, .kind = Kind::Speech, .elseOfPrevious = false,
     .when = [](const ZantNarrativeState& s) { return s.SpeechFlag && (s.ExpressiveFlag || s.ReceptiveFlag); },
     .blockA = "ZANT2263", .blockB = "ZANT2149", .blockC = "ZANT2263"},
    {.step = 26, .kind = Kind::Speech, .elseOfPrevious = true,
     .when = [](const ZantNarrativeState& s) { return s.ExpressiveFlag || s.ReceptiveFlag; },
     .blockA = "ZANT2261", .blockB = "ZANT2148", .blockC = "ZANT2261"},
    {.step = 27, .kind = Kind::Speech, .elseOfPrevious = true,
     .when = [](const ZantNarrativeState& s) { return s.SpeechFlag; },
     .blockA = "ZANT2262", .blockB = "ZANT2147", .blockC = "ZANT2262"},
    {.step = 28, .kind = Kind::Affect, .elseOfPrevious = false,
     .when = [](const ZantNarrativeState& s) { return s.AffectFlag; },
     .blockA = "ZANT2264", .blockB = "ZANT2144", .blockC = "ZANT2264"},
};

const char* KeyOfBlock(const CautionRow& row, ZantRuleBase::CautionBlock block) {
  switch (block) {
    case ZantRuleBase::CautionBlock::A: return row.blockA;
    case ZantRuleBase::CautionBlock::B: return row.blockB;
    case ZantRuleBase::CautionBlock::C: return row.blockC;
  }
  return row.blockA;
}

}  // namespace

ZantRuleBase::ZantRuleBase(NarrativeContext& context)
    : context_(context),
      state_(context.states.zant),
      checks_(context.sources.scores, context.sources.options.zantCompositeDiff) {}

void ZantRuleBase::run() {
  readClientAge();
  fsiqParagraphs();
  cautionBlockAWhenDue();
  scaleSections();
  workingMemorySection();
  processingSpeedSection();
  indexProfile();
}

bool ZantRuleBase::holds(int step, const std::function<bool()>& test) {
  bool result = false;
  RunZantStep(context_.prompter, "ZANTInterpretation", step, [&] { result = test(); });
  return result;
}

void ZantRuleBase::append(const char* key) { context_.sink.addParagraph(QLatin1String(key)); }
void ZantRuleBase::append(const QString& key) { context_.sink.addParagraph(key); }
void ZantRuleBase::blankLines() { context_.sink.addBlankLines(); }

std::optional<QString> ZantRuleBase::indexMark(int composite, int slot) {
  using Routine = QString (IndexChecks::*)(int, Prompter&, bool*) const;
  Routine routine = nullptr;
  switch (composite) {
    case zant::VCI: routine = &IndexChecks::VCIStrongWeak; break;
    case zant::POI: routine = &IndexChecks::POIStrongWeak; break;
    case zant::WMI: routine = &IndexChecks::WMIStrongWeak; break;
    case zant::PSI: routine = &IndexChecks::PSIStrongWeak; break;
    default: return QStringLiteral("R");
  }
  bool failed = false;
  const QString mark = (checks_.*routine)(slot, context_.prompter, &failed);
  // The routine has shown its own box; a mark it could not read decides nothing.
  if (failed) return std::nullopt;
  return mark;
}

void ZantRuleBase::namedWeakness(ZantSubtest subtest) {
  context_.states.zant.NamedWeakness[static_cast<std::size_t>(subtest)] = true;
}

void ZantRuleBase::readClientAge() {
  clientAgeYears_ = 0;
  RunZantStep(context_.prompter, "ZANTInterpretation", 1,
              [&] { clientAgeYears_ = LeadingNumber(context_.sources.scores.text("GetZantAge")); });
}

void ZantRuleBase::fsiqParagraphs() {
  const int interpretable = state_.FSIQInterpretable;
  if (interpretable != 1 && interpretable != 2) return;
  for (const FsiqRule& rule : kFsiqRules) {
    const bool due = rule.interpretable == 0 || rule.interpretable == interpretable;
    if (!holds(rule.step, [&] { return due; })) continue;
    for (const char* key : rule.keys) append(key);
    if (rule.givesFsiq) {
      scoreNotes(Side::Verbal);
      scoreNotes(Side::Performance);
    }
  }
  if (interpretable != 1) return;
  if (const ScoreBand* band = BandOf(kFsiqBands, state_.FSIQ); band && holds(kFsiqBandStep, [] { return true; })) {
    append(band->key);
  }
}

void ZantRuleBase::cautionBlockAWhenDue() {
  const int interpretable = state_.FSIQInterpretable;
  if (holds(2, [&] { return interpretable == 1 || (interpretable == 2 && state_.AnyCaution); })) {
    cautionBlock(CautionBlock::A);
  }
}

void ZantRuleBase::cautionBlock(CautionBlock block, std::initializer_list<CautionKind> kinds) {
  bool runHeld = false;
  for (const CautionRow& row : kCautionRows) {
    if (std::find(kinds.begin(), kinds.end(), row.kind) == kinds.end()) continue;
    if (row.elseOfPrevious && runHeld) continue;
    const char* key = KeyOfBlock(row, block);
    if (key == nullptr) continue;
    const bool held = holds(row.step, [&] { return row.when(state_); });
    if (held) append(key);
    runHeld = row.elseOfPrevious ? runHeld || held : held;
  }
}

void AddOverallKeys(QStringList& keys) {
  for (const FsiqRule& rule : kFsiqRules) {
    for (const char* key : rule.keys) keys << QLatin1String(key);
  }
  for (const ScoreBand& band : kFsiqBands) keys << QLatin1String(band.key);
  for (const CautionRow& row : kCautionRows) {
    for (const char* key : {row.blockA, row.blockB, row.blockC}) {
      if (key != nullptr) keys << QLatin1String(key);
    }
  }
}
