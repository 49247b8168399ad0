// Builds a narrative report of a made-up client from the program's
// paragraph database and prints it to PDF, to read the report as its reader
// would (turn the pages into images with pdftoppm).
//
//   narrative_sample <output.pdf> [code] [t]     code 2, 4, 5, 6 or 7 (default 7); "t" for trace mode
//
// The program's registered writers and passes write the report, as in the
// program.

#include <QApplication>
#include <QPrinter>

#include <cstdio>

#include "narrative_report.h"
#include "print_report.h"
#include "prompter.h"
#include "rich_text_editor.h"
#include "sample_case.h"

namespace {

// Messages of the build go to the terminal.
class PrintingPrompter : public Prompter {
 public:
  MessageAnswer ask(const Message& message) override {
    std::fprintf(stderr, "%s\n", message.text.toUtf8().constData());
    return MessageAnswer::Ok;
  }
};

}  // namespace

int main(int argc, char** argv) {
  // The pages are drawn off screen: no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output.pdf> [code] [t]\n", argv[0]);
    return 2;
  }
  const auto code =
      static_cast<ReportCode>(argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : kBothInterpretiveReport);
  const ReportModes modes{.trace = argc > 3 && QString::fromLocal8Bit(argv[3]).toUpper().contains(u'T')};
  const SampleCase sample;
  PrintingPrompter prompter;
  RichTextEditor report;
  try {
    BuildNarrativeReport({.code = code,
                          .paragraphDatabase = TORVA_BIN_DIR "/ReptData.mdb",
                          .baseRateDatabase = TORVA_BIN_DIR "/ZantMoxNewTables.mdb",
                          .modes = modes},
                         report, sample.sources(), sample.registry(), prompter);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromLocal8Bit(argv[1]));
  printer.setPageSize(QPageSize(QPageSize::Letter));
  printer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
  const NarrativePrintJob job{.clientName = "Jane Q. Sample",
                              .today = QDate(2024, 3, 7),
                              .footerLines = {"(the notice on reproducing the report)", "(the maker's rights line)",
                                              "ZANT-III-MOX-III Writer version 1.0.0.0"}};
  return PrintReport(report, printer, job, prompter) ? 0 : 1;
}
