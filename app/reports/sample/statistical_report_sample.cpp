// Writes the Statistical report of a fixed synthetic client of both batteries
// as a PDF and as one PNG per page, to judge the report by eye. The client is
// scored by the scoring library on the norm files of the program folder.
//
//   statistical_report_sample [output-folder]
//   writes statistical-report.pdf and statistical-report-page<n>.png

#include <QApplication>
#include <QDir>

#include <cstdio>

#include "flow_document.h"
#include "library/library_score_source.h"
#include "library/scoring_library.h"
#include "page_renderer.h"
#include "printer_device.h"
#include "program/globals.h"
#include "program/product.h"
#include "prompter.h"
#include "reports/program_report_inputs.h"
#include "statistical_report.h"
#include "testing/sample_client.h"

namespace {

// Warnings of failed report steps go to the terminal.
class TerminalPrompter : public Prompter {
 public:
  MessageAnswer ask(const Message& message) override {
    std::fprintf(stderr, "%s\n", qPrintable(message.text));
    return MessageAnswer::Ok;
  }
};

bool OpenLibrary(const QString& folder) {
  QString error;
  if (!ScoringLibrary::Open(folder + QStringLiteral("libKestrin32.so"), &error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return false;
  }
  if (K32(LoadZantDataFiles)(ScoringTextArg(folder + QStringLiteral("zantdata/")).constData()) != 0 ||
      K32(LoadMoxDataFiles)(ScoringTextArg(folder + QStringLiteral("moxdata/")).constData()) != 0) {
    std::fprintf(stderr, "The norm files in %s cannot be loaded.\n", qPrintable(folder));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // The pages are drawn off screen: no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
  if (!OpenLibrary(QStringLiteral(TORVA_BIN_DIR "/"))) return 1;
  gVersion = BuildVersionText();
  SelectEverySection();
  EnterSampleZantClient();
  EnterSampleMoxClient();

  LibraryScoreSource scores;
  TerminalPrompter prompter;
  const ReportSelection selection{.cancelled = false, .reportType = ReportSelection::kStatisticalChoice, .zant = true, .mox = true};
  const ReportInputs inputs = ProgramReportInputs(scores, prompter, selection, printdoc::PageSize::letter());
  printdoc::FlowDocument doc(inputs.pageSize);
  BuildStatisticalReport(doc, inputs);
  for (int page = 1; page <= doc.pageCount(); ++page) {
    const QString path = out.filePath(QStringLiteral("statistical-report-page%1.png").arg(page));
    if (!printdoc::renderPageImage(doc.page(page), 100).save(path)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
    std::printf("%s\n", qPrintable(path));
  }
  doc.setDeviceName(printdoc::kPdfDeviceName);
  doc.setDevicePort(out.filePath(QStringLiteral("statistical-report.pdf")));
  doc.printPages(1, doc.pageCount());
  std::printf("%s\n", qPrintable(out.filePath(QStringLiteral("statistical-report.pdf"))));
  return 0;
}
