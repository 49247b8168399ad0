// Reading RTF into a document, side by side with splitting the same bytes into
// tokens and nothing else. Inputs: a paragraph a line of plain text, a font of
// its own for every run, a tab-stop set of its own for every paragraph. Goal:
// reading stays roughly linear in the size of the input whatever it holds.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTextDocument>

#include "rtf_lexer.h"
#include "rtf_reader.h"

namespace {

// What changes from paragraph to paragraph.
enum class Varies { Nothing, Font, TabStops };

QByteArray MakeRtf(int paragraphs, Varies varies) {
  QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}";
  if (varies == Varies::Font) {
    for (int i = 1; i <= paragraphs; ++i) rtf += "{\\f" + QByteArray::number(i) + " Font" + QByteArray::number(i) + ";}";
  }
  rtf += "}\n";
  for (int i = 1; i <= paragraphs; ++i) {
    rtf += "\\pard";
    if (varies == Varies::TabStops) rtf += "\\tx" + QByteArray::number(i % 9000 + 100) + "\\tx" + QByteArray::number(i);
    if (varies == Varies::Font) rtf += "\\f" + QByteArray::number(i);
    rtf += " Paragraph " + QByteArray::number(i) + "\\tab of the report.\\par\n";
  }
  return rtf + "}";
}

void BM_TokensOnly(benchmark::State& state, Varies varies) {
  const QByteArray rtf = MakeRtf(static_cast<int>(state.range(0)), varies);
  for (auto _ : state) {
    RtfLexer lexer(rtf);
    int tokens = 0;
    while (lexer.next().kind != RtfToken::Kind::End) ++tokens;
    benchmark::DoNotOptimize(tokens);
  }
  state.SetBytesProcessed(state.iterations() * rtf.size());
  state.SetComplexityN(state.range(0));
}

void BM_ReadRtf(benchmark::State& state, Varies varies) {
  const QByteArray rtf = MakeRtf(static_cast<int>(state.range(0)), varies);
  for (auto _ : state) {
    QTextDocument document;
    if (!ReadRtf(rtf, document)) {
      state.SkipWithError("the input is not read");
      return;
    }
    benchmark::DoNotOptimize(document.blockCount());
  }
  state.SetBytesProcessed(state.iterations() * rtf.size());
  state.SetComplexityN(state.range(0));
}

constexpr int kFewest = 1000;
constexpr int kMost = 40000;

BENCHMARK_CAPTURE(BM_TokensOnly, plain, Varies::Nothing)->RangeMultiplier(4)->Range(kFewest, kMost)->Complexity();
BENCHMARK_CAPTURE(BM_ReadRtf, plain, Varies::Nothing)->RangeMultiplier(4)->Range(kFewest, kMost)->Complexity();
BENCHMARK_CAPTURE(BM_TokensOnly, fonts, Varies::Font)->RangeMultiplier(4)->Range(kFewest, kMost)->Complexity();
BENCHMARK_CAPTURE(BM_ReadRtf, fonts, Varies::Font)->RangeMultiplier(4)->Range(kFewest, kMost)->Complexity();
BENCHMARK_CAPTURE(BM_TokensOnly, tab_stops, Varies::TabStops)->RangeMultiplier(4)->Range(kFewest, kMost)->Complexity();
BENCHMARK_CAPTURE(BM_ReadRtf, tab_stops, Varies::TabStops)->RangeMultiplier(4)->Range(kFewest, kMost)->Complexity();

}  // namespace

// A document lays out text with fonts, which need a GUI application.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
