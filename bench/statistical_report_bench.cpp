// The whole Statistical report of one complete client of both batteries, every
// section on: the writers alone into a recording document, the writers with the page
// layout, and the layout with every page written to a PDF file, as the
// program builds and prints it. Goal: the report with every page to PDF in
// 0.5 s or less.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "flow_document.h"
#include "library/library_score_source.h"
#include "library/scoring_library.h"
#include "printer_device.h"
#include "program/globals.h"
#include "recording_document.h"
#include "reports/program_report_inputs.h"
#include "scripted_prompter.h"
#include "statistical_report.h"
#include "testing/sample_client.h"

namespace {

// The program's state for the report: library, norms, client and options.
struct ReportSetUp {
  ReportSetUp() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
    QString error;
    ready = ScoringLibrary::Open(QStringLiteral(TORVA_BIN_DIR "/libKestrin32.so"), &error) &&
            K32(LoadZantDataFiles)(TORVA_BIN_DIR "/zantdata/") == 0 &&
            K32(LoadMoxDataFiles)(TORVA_BIN_DIR "/moxdata/") == 0;
    gVersion = QStringLiteral("1.1.0.0");
    SelectEverySection();
    EnterSampleZantClient();
    EnterSampleMoxClient();
    inputs = ProgramReportInputs(scores, prompter, {.cancelled = false, .reportType = 3, .zant = true, .mox = true},
                                 printdoc::PageSize::letter());
  }

  std::unique_ptr<QApplication> app;
  bool ready = false;
  LibraryScoreSource scores;
  ScriptedPrompter prompter;
  ReportInputs inputs;
};

ReportSetUp& SetUp() {
  static ReportSetUp setUp;
  return setUp;
}

void BM_WritersAlone(benchmark::State& state) {
  ReportSetUp& setUp = SetUp();
  if (!setUp.ready) state.SkipWithError("the library or its norm files cannot be loaded");
  for (auto _ : state) {
    printdoc::RecordingDocument doc;
    BuildStatisticalReport(doc, setUp.inputs);
    benchmark::DoNotOptimize(doc.calls().size());
  }
}

void BM_LaidOut(benchmark::State& state) {
  ReportSetUp& setUp = SetUp();
  if (!setUp.ready) state.SkipWithError("the library or its norm files cannot be loaded");
  int pages = 0;
  for (auto _ : state) {
    printdoc::FlowDocument doc;
    BuildStatisticalReport(doc, setUp.inputs);
    pages = doc.pageCount();
  }
  state.counters["pages"] = pages;
}

void BM_LaidOutAndPrintedToPdf(benchmark::State& state) {
  ReportSetUp& setUp = SetUp();
  if (!setUp.ready) state.SkipWithError("the library or its norm files cannot be loaded");
  QTemporaryDir folder;
  for (auto _ : state) {
    printdoc::FlowDocument doc;
    BuildStatisticalReport(doc, setUp.inputs);
    doc.setDeviceName(printdoc::kPdfDeviceName);
    doc.setDevicePort(QDir(folder.path()).filePath(QStringLiteral("report.pdf")));
    doc.printPages(1, doc.pageCount());
  }
  if (!setUp.prompter.asked().empty()) state.SkipWithError("a report step failed");
}

BENCHMARK(BM_WritersAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaidOut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaidOutAndPrintedToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
