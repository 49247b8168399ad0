/*
 * Runs the ZANT-III rules in a fixed order, each guarded by holds(), which runs the rule's test
 * inside RunZantStep under the rule's step number. The FSIQ tables here drive fsiqParagraphs:
 * their rows are tried in order, the row that first gives the FSIQ also writes the verbal and
 * performance score notes, and a band paragraph follows only for an FSIQ interpreted in full.
 * append passes every key through EndorsementKey with the state before adding the paragraph to the
 * sink. indexMark dispatches to the IndexChecks routine of the composite, and AddOverallKeys
 * gathers every key that these tables and the caution rows can append.
 */
#include "zant_rule_base.h"

#include <limits>

#include "score_source.h"
#include "zant_bands.h"
#include "zant_cautions.h"
#include "zant_numbers.h"
#include "zant_rule_keys.h"
#include "zant_standard_error.h"
#include "zant_tables.h"

namespace {

// The FSIQ paragraphs, when the FSIQ is interpreted in full or in part.
struct FsiqRule {
  int step;
  // The values 1 and 2 must match FSIQInterpretable exactly; 0 lets the row apply to either.
  int interpretable;  // the FSIQInterpretable value the rule needs; 0 for 1 or 2
  std::initializer_list<const char*> keys;
  bool givesFsiq = false;  // the FSIQ is first given here, followed by the notes on its IQs
};
// Row order is the order of the paragraphs: the row that gives the FSIQ comes before the rows that
// qualify it.
const FsiqRule kFsiqRules[] = {
    {.step = 10, .interpretable = 0, .keys = {"ZANT250", "ZANT255"}, .givesFsiq = true},
    {.step = 11, .interpretable = 2, .keys = {"ZANT2311"}},
    {.step = 12, .interpretable = 1, .keys = {"ZANT1030", "ZANT1035"}},
};
// Then, for an FSIQ interpreted in full, the paragraph of its band (80 to 119 has none).
constexpr int kFsiqBandStep = 13;
// The row below 80 and the row from 120 leave 80 to 119 with no band paragraph.
const ParagraphBand kFsiqBands[] = {
    {.from = kLowest, .below = 70, .key = "ZANT1010"},
    {.from = 70, .below = 80, .key = "ZANT1015"},
    {.from = 120, .below = 130, .key = "ZANT1020"},
    {.from = 130, .below = kHighest, .key = "ZANT1025"},
};

}  // namespace

// state_ refers to the context's ZANT-III state, and checks_ is built from the scores and the
// composite-difference option.
ZantRuleBase::ZantRuleBase(NarrativeContext& context)
    : context_(context),
      state_(context.states.zant),
      checks_(context.sources.scores, context.sources.options.zantCompositeDiff) {}

// The parts append in this order; fsiqParagraphs and cautionBlockAWhenDue read FSIQInterpretable
// from the state filled before run.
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
  // Starts false, so a test that never completes inside RunZantStep counts as not holding.
  bool result = false;
  RunZantStep(context_.prompter, "ZANTInterpretation", step, [&] { result = test(); });
  return result;
}

void ZantRuleBase::append(const char* key) { append(QLatin1String(key)); }
// A sentence that presents a score as a summary is written with the cautions that bear on the score.
void ZantRuleBase::append(const QString& key) { context_.sink.addParagraph(EndorsementKey(key, state_)); }
void ZantRuleBase::blankLines() { context_.sink.addBlankLines(); }

// A composite outside the four indexes gets "R" without calling any routine.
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
  // Calls the chosen member routine on checks_ through the pointer to member.
  const QString mark = (checks_.*routine)(slot, context_.prompter, &failed);
  // The routine has shown its own box; a mark it could not read decides nothing.
  if (failed) return std::nullopt;
  return mark;
}

void ZantRuleBase::namedWeakness(ZantSubtest subtest) {
  // Written through context_, because state_ is a const reference to the same state.
  context_.states.zant.NamedWeakness[static_cast<std::size_t>(subtest)] = true;
}

void ZantRuleBase::readClientAge() {
  // Reset first, so a failing step leaves the age at 0.
  clientAgeYears_ = 0;
  RunZantStep(context_.prompter, "ZANTInterpretation", 1,
              [&] { clientAgeYears_ = LeadingNumber(context_.sources.scores.text("GetZantAge")); });
}

void ZantRuleBase::fsiqParagraphs() {
  const int interpretable = state_.FSIQInterpretable;
  // Any other value writes no FSIQ paragraph, not even a band paragraph.
  if (interpretable != 1 && interpretable != 2) return;
  for (const FsiqRule& rule : kFsiqRules) {
    const bool due = rule.interpretable == 0 || rule.interpretable == interpretable;
    // The outcome is already known; holds is used so that the step number reaches the error box.
    if (!holds(rule.step, [&] { return due; })) continue;
    for (const char* key : rule.keys) append(key);
    if (rule.givesFsiq) {
      scoreNotes(Side::Verbal);
      scoreNotes(Side::Performance);
    }
  }
  if (interpretable != 1) return;
  if (const ParagraphBand* band = ParagraphBandOf(kFsiqBands, state_.FSIQ);
      band && holds(kFsiqBandStep, [] { return true; })) {
    append(band->key);
  }
}

void ZantRuleBase::cautionBlockAWhenDue() {
  const int interpretable = state_.FSIQInterpretable;
  // Block A is due whenever the FSIQ is interpreted in full, and for a partial FSIQ only when some
  // caution applies.
  if (holds(2, [&] { return interpretable == 1 || (interpretable == 2 && state_.AnyCaution); })) {
    cautionBlock(CautionBlock::A);
  }
}

void ZantRuleBase::cautionBlock(CautionBlock block, std::initializer_list<CautionKind> kinds) {
  // The rows that hold are computed once, before the loop walks every row.
  const std::vector<const ZantCautionRow*> held = CautionRowsThatHold(state_);
  for (const ZantCautionRow& row : ZantCautionRows()) {
    // Only rows of the requested kinds are considered; the default list holds all five kinds.
    if (std::find(kinds.begin(), kinds.end(), row.kind) == kinds.end()) continue;
    const char* key = KeyOfBlock(row, block);
    // A row with no paragraph for this block is skipped without running its step.
    if (key == nullptr) continue;
    // Rows are matched by address, so the pointers returned by CautionRowsThatHold must point into
    // the same storage that ZantCautionRows exposes.
    if (holds(row.step, [&] { return std::find(held.begin(), held.end(), &row) != held.end(); })) append(key);
  }
}

// Collects every key the FSIQ tables, the caution rows' three blocks and the part's endorsements
// can produce, without removing duplicates.
void AddOverallKeys(QStringList& keys) {
  for (const FsiqRule& rule : kFsiqRules) {
    for (const char* key : rule.keys) keys << QLatin1String(key);
  }
  for (const ParagraphBand& band : kFsiqBands) keys << QLatin1String(band.key);
  for (const ZantCautionRow& row : ZantCautionRows()) {
    for (const char* key : {row.blockA, row.blockB, row.blockC}) {
      if (key != nullptr) keys << QLatin1String(key);
    }
  }
  for (const Endorsement& endorsement : PartEndorsements()) keys << QLatin1String(endorsement.withCautions);
}
