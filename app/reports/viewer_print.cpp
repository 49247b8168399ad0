/*
 * Keeps the viewer's print dialog as a replaceable function in a static. By default it shows Qt's
 * print dialog on a new high-resolution printer and turns the range the user picks into a
 * ViewerPrintChoice. The dialog also asks before printing over an existing file.
 */
#include "reports/viewer_print.h"

#include <QApplication>
#include <QPrintDialog>

#include "program/messages.h"
#include "reports/print_to_file.h"

namespace {

// Qt's print dialog: a page range or the current page, one copy, collated;
// printing to a PDF file stays among the choices.
std::optional<ViewerPrintChoice> ShowPrintDialog(int pageCount) {
  ViewerPrintChoice choice;
  choice.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrinter& printer = *choice.printer;
  printer.setCopyCount(1);
  printer.setCollateCopies(true);
  printer.setFromTo(1, pageCount);
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  dialog.setMinMax(1, pageCount);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, true);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
  AskBeforePrintingOverAFile(dialog, Messages());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // A page range takes the dialog's from and to. The current page sets only the flag, so from and
  // to stay at 1. Any other range prints every page.
  switch (printer.printRange()) {
    case QPrinter::PageRange:
      choice.from = printer.fromPage();
      choice.to = printer.toPage();
      break;
    case QPrinter::CurrentPage: choice.currentPage = true; break;
    default:
      choice.from = 1;
      choice.to = pageCount;
      break;
  }
  return choice;
}

}  // namespace

ViewerPrintDialog& ViewerPrintDialogInUse() {
  // Created once, on the first call; SetViewerPrintDialog assigns through this reference.
  static ViewerPrintDialog dialog = ShowPrintDialog;
  return dialog;
}

void SetViewerPrintDialog(ViewerPrintDialog dialog) {
  ViewerPrintDialogInUse() = dialog ? std::move(dialog) : ViewerPrintDialog(ShowPrintDialog);
}
