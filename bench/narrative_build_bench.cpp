// Narrative reports built into an editor from the program's paragraph
// database, for a made-up client: the combined Interpretive report, beside a
// baseline that appends the same paragraphs and runs no token pass; and the
// same client's Clinical Review and Client report.
// Goal for each finished report: 100 ms or less.
// The ZANT-III part alone for the same client (its state filled, its rules
// run, its paragraphs appended, its tokens replaced): 30 ms or less.
// One paragraph of 64 KB to 1 MB holding every token of the combined report's
// passes over and over, replaced by those passes: the time grows with the
// paragraph's length, not with its square. Goal: the 1 MB paragraph in 2 s or
// less.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "editor_paragraph_sink.h"
#include "missing_paragraphs.h"
#include "narrative_report.h"
#include "paragraph_store.h"
#include "rich_text_editor.h"
#include "sample_case.h"
#include "scripted_prompter.h"
#include "zant_report.h"
#include "zant_token_pass.h"

namespace {

QApplication& Application() {
  static int argc = 1;
  static char name[] = "narrative_build_bench";
  static char* argv[] = {name, nullptr};
  // The reports are built off screen: no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(argc, argv);
  return application;
}

void Build(benchmark::State& state, bool withPasses, ReportCode code = kBothInterpretiveReport) {
  Application();
  const SampleCase sample;
  NarrativeRegistry registry = sample.registry();
  if (!withPasses) registry.passes = {};
  RichTextEditor editor;
  ScriptedPrompter prompter;
  for (auto _ : state) {
    BuildNarrativeReport({.code = code, .paragraphDatabase = TORVA_BIN_DIR "/ReptData.mdb",
                          .baseRateDatabase = TORVA_BIN_DIR "/ZantMoxNewTables.mdb"}, editor, sample.sources(),
                         registry, prompter);
    benchmark::DoNotOptimize(editor.plainText());
  }
  if (!prompter.asked().empty()) state.SkipWithError(prompter.texts().join('\n').toStdString().c_str());
}

void BM_BothBatteriesReport(benchmark::State& state) { Build(state, true); }
void BM_SameParagraphsWithoutPasses(benchmark::State& state) { Build(state, false); }

// The Clinical Review of the same client: its notes and its own pass.
void BM_ClinicalReview(benchmark::State& state) { Build(state, true, kClinicalReviewReport); }
// The Client report of the same client: its paragraphs, charts and own pass.
void BM_ClientReport(benchmark::State& state) { Build(state, true, kClientReport); }

void BM_ZantPartAlone(benchmark::State& state) {
  Application();
  const SampleCase sample;
  ParagraphStore store = ParagraphStore::open(TORVA_BIN_DIR "/ReptData.mdb");
  RichTextEditor editor;
  ScriptedPrompter prompter;
  MissingParagraphs missing;
  for (auto _ : state) {
    editor.setPlainText(QString());
    EditorParagraphSink sink(editor, store, prompter, {}, missing);
    sink.selectTable(ParagraphTable::Zant);
    NarrativeStates states;
    NarrativeContext context{.sink = sink, .tokens = sink, .sources = sample.sources(), .states = states,
                             .writers = sample.registry().writers, .prompter = prompter};
    WriteZANTReport(context);
    ZantTokenPass().run(context.inputs(), sink);
    benchmark::DoNotOptimize(editor.plainText());
  }
  if (!prompter.asked().empty()) state.SkipWithError(prompter.texts().join('\n').toStdString().c_str());
  if (!missing.empty()) state.SkipWithError(missing.message(store.file()).toStdString().c_str());
}

// A text of about `size` characters: every token of the passes, each after a
// word, then again until the text is long enough.
QString TextFullOfTokens(const std::vector<const TokenPass*>& passes, qsizetype size) {
  QString round;
  for (const TokenPass* pass : passes) {
    for (const TokenRow& row : pass->rows) round += QStringLiteral("word ") + row.token + u' ';
  }
  QString text;
  text.reserve(size + round.size());
  while (text.size() < size) text += round;
  return text;
}

void BM_ParagraphFullOfTokens(benchmark::State& state) {
  Application();
  const SampleCase sample;
  const std::vector<const TokenPass*> passes = PassesOfCode(kBothInterpretiveReport, sample.registry().passes);
  const QString text = TextFullOfTokens(passes, state.range(0));
  ParagraphStore store = ParagraphStore::open(TORVA_BIN_DIR "/ReptData.mdb");
  RichTextEditor editor;
  ScriptedPrompter prompter;
  MissingParagraphs missing;
  const NarrativeStates states;
  EditorParagraphSink sink(editor, store, prompter, {}, missing);
  for (auto _ : state) {
    state.PauseTiming();
    editor.setPlainText(text);
    state.ResumeTiming();
    for (const TokenPass* pass : passes) pass->run({sample.sources(), states, sample.registry().writers}, sink);
    benchmark::DoNotOptimize(editor.plainText());
  }
  state.SetBytesProcessed(state.iterations() * text.size());  // one byte a character, as stored
  state.counters["tokens"] = double(text.count(u'@'));
  if (!prompter.asked().empty()) state.SkipWithError(prompter.texts().join('\n').toStdString().c_str());
}

BENCHMARK(BM_BothBatteriesReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClinicalReview)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClientReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SameParagraphsWithoutPasses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZantPartAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParagraphFullOfTokens)->Arg(64 << 10)->Arg(256 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
