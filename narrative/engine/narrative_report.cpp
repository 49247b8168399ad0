/*
 * Builds the narrative reports into a rich-text editor and makes the single-spaced copy used for
 * printing and saving. BuildNarrativeReport refuses a code it cannot build, works out which
 * batteries lack a score, opens the paragraph store, and wraps the editor in a sink that also
 * serves as the token target. It puts that sink, the noted sources, fresh states and the
 * registry's writers into one context. It then writes either a dump, the Interpretive frame with
 * its token passes, or the registered Clinical Review or Client writer. After that it cleans the
 * document, sets the display spacing, and only then tells the missing keys and data faults.
 */
#include "narrative_report.h"

#include "editor_paragraph_sink.h"
#include "empty_lines.h"
#include "frame_keys.h"
#include "headings.h"
#include "introduction_frame.h"
#include "missing_paragraphs.h"
#include "paragraph_store.h"
#include "prompter.h"
#include "recommendations_section.h"
#include "report_codes.h"
#include "report_entries.h"
#include "rich_text_editor.h"
#include "summary.h"
#include "unscored_batteries.h"
#include "unreadable_answers.h"

namespace {

// One row per Interpretive code, listing its NarrativePasses slots as pointers to members in run
// order. PassesOfCode reads each slot through the row and skips the slots that are still null.
struct CodePasses {
  ReportCode code;
  std::vector<const TokenPass* NarrativePasses::*> order;
};

// The order of the passes per Interpretive code.
const CodePasses kCodePasses[] = {
    {.code = kMoxInterpretiveReport,
     .order = {&NarrativePasses::background, &NarrativePasses::mox, &NarrativePasses::scores,
               &NarrativePasses::caseInfo}},
    {.code = kZantInterpretiveReport,
     .order = {&NarrativePasses::background, &NarrativePasses::zant, &NarrativePasses::scores,
               &NarrativePasses::caseInfo}},
    {.code = kBothInterpretiveReport,
     .order = {&NarrativePasses::background, &NarrativePasses::zant, &NarrativePasses::mox,
               &NarrativePasses::caseInfo, &NarrativePasses::scores}},
};

// A battery's part: its opening paragraph and its interpretation, when registered.
void WriteBatteryPart(NarrativeContext& context, ParagraphTable table, const char* opening,
                      const NarrativeWriter& writer) {
  // With no registered writer the whole part is left out, including its opening paragraph and its
  // table selection.
  if (!writer) return;
  context.sink.selectTable(table);
  context.sink.addParagraph(QLatin1String(opening));
  writer(context);
}

// A battery is written only when the code includes it and it has a score. The partOfReport flags
// are set before any writing so that the headings, introduction and summary see the same choice.
// The token passes come last because they replace tokens in text that must already be in the
// editor.
void WriteInterpretive(ReportCode code, NarrativeContext& context, const NarrativePasses& passes) {
  const UnscoredBatteries unscored = context.sources.unscored;
  const bool zant = FactsOf(code)->zant && !unscored.zant;
  const bool mox = FactsOf(code)->mox && !unscored.mox;
  context.states.zant.partOfReport = zant;
  context.states.mox.partOfReport = mox;
  WriteHeadings(code, context);
  WriteIntroduction(context);
  WriteUnscoredNotices(context, kInterpretiveUnscoredNotices);
  if (zant) WriteBatteryPart(context, ParagraphTable::Zant, "zant0000", context.writers.zantReport);
  if (mox) WriteBatteryPart(context, ParagraphTable::Mox, "mox05", context.writers.moxReport);
  // Without a battery part there is nothing to summarize.
  if (zant || mox) {
    WriteSummary(code, context);
    context.sink.addParagraph(QStringLiteral("SUM135"));
  }
  context.sink.addBlankLines();
  WriteRecommendations(context);
  // context.inputs() hands each pass the states the writers just filled. The passes run in the
  // order PassesOfCode gives.
  for (const TokenPass* pass : PassesOfCode(code, passes)) pass->run(context.inputs(), context.tokens);
}

// Dump mode for both batteries: every table, whole, in the dump order.
void WriteDump(NarrativeContext& context) {
  // In dump mode addParagraph appends the whole current table whatever the key, so "DUMP" only
  // triggers one table per entry of kDumpTableOrder.
  for (ParagraphTable table : kDumpTableOrder) {
    context.sink.selectTable(table);
    context.sink.addParagraph(QStringLiteral("DUMP"));
  }
}

}  // namespace

// Selects the whole text, sets the spacing, then moves the selection start to -1 so no text is
// left selected afterwards.
void SetWholeTextLineSpacing(RichTextEditor& editor, int percent) {
  editor.setSelectionStart(0);
  editor.setSelectionLength(int(editor.plainText().size()));
  editor.setLineSpacing(percent);
  editor.setSelectionStart(-1);
}

void SetDisplayLineSpacing(RichTextEditor& editor) { SetWholeTextLineSpacing(editor, kDisplayLineSpacing); }

// The spacing is changed on the copy only, so the editor on screen keeps its 150 % spacing and its
// undo steps.
std::unique_ptr<RichTextEditor> PrintedCopy(const RichTextEditor& report) {
  std::unique_ptr<RichTextEditor> copy = report.copy();
  SetWholeTextLineSpacing(*copy, kPrintedLineSpacing);
  return copy;
}

// Example: kZantInterpretiveReport with only background, caseInfo and scores registered gives
// {background, scores, caseInfo}. A code without a row, such as the Clinical Review, gives an
// empty vector.
std::vector<const TokenPass*> PassesOfCode(ReportCode code, const NarrativePasses& passes) {
  std::vector<const TokenPass*> order;
  for (const CodePasses& row : kCodePasses) {
    if (row.code != code) continue;
    for (const TokenPass* NarrativePasses::*slot : row.order) {
      if (passes.*slot != nullptr) order.push_back(passes.*slot);
    }
  }
  return order;
}

// Interpretive codes are always buildable because their battery parts are simply left out when
// unregistered. The Clinical Review and Client codes need their writer.
bool CanBuildNarrative(ReportCode code, const NarrativeWriters& writers) {
  if (IsInterpretive(code)) return true;
  if (code == kClinicalReviewReport) return bool(writers.clinicalReview);
  if (code == kClientReport) return bool(writers.clientReport);
  return false;
}

// FactsOf gives null for a code with no facts, which yields an empty title.
QString NarrativeTitle(ReportCode code) {
  const ReportFacts* facts = FactsOf(code);
  return facts != nullptr ? QLatin1String(facts->windowTitle) : QString();
}

bool BuildNarrativeReport(const NarrativeReportRequest& request, RichTextEditor& editor,
                          const NarrativeSources& sources, const NarrativeRegistry& registry, Prompter& prompter) {
  // This check runs before anything touches the editor, so a refused code leaves the editor text
  // as it was.
  if (!CanBuildNarrative(request.code, registry.writers)) return false;
  // A battery asked for without a score is said once to have none and left out.
  const UnscoredBatteries unscored = UnscoredBatteriesOf(request.code, sources);
  // Interpretive requests are narrowed by ReportedInterpretiveCode using the unscored batteries.
  // The dump test below still looks at request.code.
  const ReportCode code = IsInterpretive(request.code) ? ReportedInterpretiveCode(request.code, unscored) : request.code;
  // Opening throws if a table is damaged. This happens before the editor is emptied at
  // setPlainText, so such a failure leaves the old text in place.
  ParagraphStore store = ParagraphStore::open(request.paragraphDatabase);
  MissingParagraphs missing;
  EditorParagraphSink sink(editor, store, prompter, request.modes, missing);
  NarrativeStates states;
  // A history answer that fails is noted here and costs only what needs it.
  UnreadableAnswers unreadable;
  // History answers are read through this wrapper, which records each failure in unreadable
  // instead of stopping the build. The writers see these sources with the unscored batteries
  // removed.
  const NotingPhraseSource answers(sources.phrases, unreadable);
  const NarrativeSources noted = WithoutUnscoredBatteries(sources.withPhrases(answers), unscored);
  NarrativeContext context{.sink = sink,
                           .tokens = sink,
                           .sources = noted,
                           .states = states,
                           .writers = registry.writers,
                           .prompter = prompter,
                           .baseRateDatabase = request.baseRateDatabase};
  editor.setPlainText(QString());
  // Dump is chosen from the requested code, so only a request for both batteries dumps every
  // table. Other codes in dump mode build their frame, with each addParagraph appending a whole
  // table.
  if (request.code == kBothInterpretiveReport && request.modes.dump) {
    WriteDump(context);
  } else if (IsInterpretive(code)) {
    WriteInterpretive(code, context, registry.passes);
  } else {
    sink.selectTable(code == kClinicalReviewReport ? ParagraphTable::ClinicalReview : ParagraphTable::Client);
    (code == kClinicalReviewReport ? registry.writers.clinicalReview : registry.writers.clientReport)(context);
  }
  // The cleanup runs in this order on the finished text: entry marks cleared, runs of empty lines
  // collapsed, then line ends trimmed. The display spacing is applied last, over the final blocks.
  ClearEntryMarks(*editor.document());
  CollapseEmptyLines(*editor.document());
  TrimLineEnds(*editor.document());
  SetDisplayLineSpacing(editor);
  // All missing keys go into one message naming the store's file. Unreadable answers join
  // dataFaults, so they are told after it with the other faults.
  if (!missing.empty()) {
    prompter.tell(missing.message(store.file()), MessageIcon::Critical, QLatin1String(kReportErrorTitle));
  }
  if (!unreadable.empty()) context.dataFaults << unreadable.message();
  for (const QString& fault : context.dataFaults) {
    prompter.tell(fault, MessageIcon::Critical, QLatin1String(kReportErrorTitle));
  }
  // Missing paragraphs and data faults still count as a build: they are told, not returned.
  return true;
}
