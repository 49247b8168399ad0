/*
 * Connects the narrative reports to the report dispatcher and to the open report window. Each
 * narrative code that the registered writers can build gets ShowNarrativeReport as its builder,
 * which fills the window's editor and shows the window. Printing and export then work on that
 * window and do nothing without it. Printing gets its printer from a replaceable choice, which
 * defaults to the print dialog.
 */
#include "reports/narrative_reports.h"

#include <QApplication>
#include <QDir>
#include <QPrintDialog>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextEdit>

#include "export_report.h"
#include "mox_base_rate_layout.h"
#include "narrative_registry.h"
#include "narrative_report.h"
#include "print_report.h"
#include "report_file_name.h"
#include "program/file_dialogs.h"
#include "program/globals.h"
#include "program/messages.h"
#include "program/product.h"
#include "reports/display_report.h"
#include "reports/narrative_window.h"
#include "reports/print_to_file.h"
#include "reports/program_narrative_sources.h"
#include "report_codes.h"
#include "reports/report_windows.h"
#include "navigation/screen_manager.h"
#include "rich_text_editor.h"
#include "shell/program_texts.h"

namespace {

// Gives null when the dialog is not accepted. The selection, page range and current page options
// are turned off, collating is on, and the copy count starts at 1.
std::unique_ptr<QPrinter> PrinterFromDialog() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dialog(printer.get(), QApplication::activeWindow());
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
  printer->setCopyCount(1);
  AskBeforePrintingOverAFile(dialog, Messages());
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return printer;
}

// A function-local static, so the choice lasts for the whole program until
// SetNarrativePrinterChoice replaces it.
NarrativePrinterChoice& PrinterChoice() {
  static NarrativePrinterChoice choice = PrinterFromDialog;
  return choice;
}

// The narrative window when it is the open report window.
NarrativeReportWindow* OpenNarrativeWindow() {
  return qobject_cast<NarrativeReportWindow*>(Screens().findByTag(kReportWindowTag));
}

// Falls back to the home folder when the platform's Documents folder does not exist.
QString UserDocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(documents).exists() ? documents : QDir::homePath();
}

}  // namespace

// Only codes marked as narrative, and which the registered writers can build, get a builder. Other
// codes have none, so CanBuildReport is false for them.
void RegisterNarrativeReports() {
  for (const ReportFacts& report : EveryReportFacts()) {
    if (report.narrative && CanBuildNarrative(report.code, RegisteredNarrative().writers)) {
      RegisterReportBuilder(report.code, ShowNarrativeReport);
    }
  }
}

void ShowNarrativeReport(ReportCode code) {
  NarrativeReportWindow* window = NarrativeWindow();
  const ProgramNarrativeSources inputs;
  BuildNarrativeReport({.code = code,
                        .paragraphDatabase = ParagraphDatabaseFile().toStdString(),
                        .baseRateDatabase = (gProgramFolder + QLatin1String(kBaseRateDatabaseName)).toStdString(),
                        .modes = ReportModesFromArguments(QCoreApplication::arguments().mid(1))},
                       *window->TxInterpReport, inputs.sources(), RegisteredNarrative(), Messages());
  // The freshly built text counts as unchanged, and the stored code later decides the kind of file
  // that export proposes.
  window->markUnchanged();
  window->setReportTitle(NarrativeTitle(code));
  window->reportCode = code;
  ShowNarrativeWindow();
  // Written by appending, the report would open at its end: it opens at its title.
  window->TxInterpReport->setSelectionStart(0);
  window->TxInterpReport->view()->verticalScrollBar()->setValue(0);
  window->TxInterpReport->setFocus(Qt::OtherFocusReason);
}

bool PrintReport() {
  NarrativeReportWindow* window = OpenNarrativeWindow();
  if (window == nullptr) return false;
  // A null printer means the user cancelled, which gives false without printing.
  const std::unique_ptr<QPrinter> printer = PrinterChoice()();
  if (printer == nullptr) return false;
  const LibraryScoreSource library;
  const NarrativePrintJob job{
      .clientName = library.text("GetCaseFullName"),
      .today = SystemClock().today(),
      .pageHeader = ProgramNarrativeOptions().pageHeader,
      .footerLines = {ReportReproductionNotice(), ReportRightsLine(), kProductName + QStringLiteral(" version ") + gVersion},
      .dateFormat = ProgramNarrativeOptions().dateFormat};
  return PrintReport(*window->TxInterpReport, *printer, job, Messages());
}

bool ExportReport() {
  NarrativeReportWindow* window = OpenNarrativeWindow();
  if (window == nullptr) return false;
  const LibraryScoreSource library;
  const QString name = ProposedReportFileName(library.text("GetCaseLastName"), library.text("GetCaseFirstName"),
                                              ReportFileKind(window->reportCode));
  const bool saved =
      ExportReport(*window->TxInterpReport, UserDocumentsFolder(), name, FileDialogs(), Messages());
  // Only a successful save clears the changed mark. A cancelled or failed export leaves the report
  // still counted as changed.
  if (saved) window->markUnchanged();
  return saved;
}

void SetNarrativePrinterChoice(NarrativePrinterChoice choice) {
  // An empty choice puts the print dialog back as the default.
  PrinterChoice() = choice ? std::move(choice) : NarrativePrinterChoice(PrinterFromDialog);
}
