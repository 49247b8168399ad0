/*
 * Prints the narrative report page by page. PrintReport runs PrintPages inside a guard that
 * switches print mode off and a catch that turns any thrown failure into one message. PrintPages
 * derives the layout from the printer's sheet and prepares separate header and footer editors. It
 * then sets the report's layout and print mode, takes a printed copy and draws each page of that
 * copy through one QPainter, putting the header from page 2 on and the footer on the last page.
 */
#include "print_report.h"

#include <QPainter>
#include <QPrinter>

#include <stdexcept>

#include "case_date_text.h"
#include "editor_paragraph_sink.h"
#include "narrative_page_setup.h"
#include "narrative_report.h"
#include "page_header.h"
#include "printed_file.h"
#include "prompter.h"
#include "rich_text_editor.h"

namespace {

// The footer's lines are small, so the notice stays within its band.
constexpr double kFooterPoints = 8;

// Puts the report back in screen mode on every way out of a print job.
class ScreenModeAfterPrinting {
 public:
  // The destructor runs both on a normal return and while an exception leaves PrintReport, so
  // print mode is switched off after each job however it ends.
  explicit ScreenModeAfterPrinting(RichTextEditor& report) : report_(report) {}
  ~ScreenModeAfterPrinting() { report_.setPrintMode(false); }

 private:
  RichTextEditor& report_;
};

void PrintPages(RichTextEditor& report, QPrinter& printer, const NarrativePrintJob& job) {
  const NarrativePageSetup setup = SetPageLayout(SheetOf(printer));

  RichTextEditor header;
  PreparePageHeader(header, setup);
  RichTextEditor footer;
  footer.setPlainText(job.footerLines.join(u'\n'));
  footer.setSelectionStart(0);
  footer.setSelectionLength(int(footer.plainText().size()));
  footer.setFontSize(kFooterPoints);
  footer.setSelectionStart(-1);
  footer.setPageLayout(setup.footer);

  report.setPageLayout(setup.report);
  report.setPrintMode(true);
  const std::unique_ptr<RichTextEditor> printed = PrintedCopy(report);

  // A PDF file chosen for the job is replaced only once the whole report is in it.
  PrintedFile file(printer);
  const auto fail = [&file](const char* what) {
    throw std::runtime_error((QLatin1String(what) + file.detail()).toStdString());
  };
  QPainter painter;
  // If the file is not ready, the painter is never begun.
  if (!file.ready() || !painter.begin(&printer)) fail("the printer could not start the document");
  const int pages = printed->pageCount();
  for (int page = 1; page <= pages; ++page) {
    // Pages count from 1 and the header starts on page 2, so a one-page report prints none.
    if (page > 1 && job.pageHeader) {
      SetPageHeaderText(header, job.clientName, CaseDateText(job.today, job.dateFormat), page);
      // The header editor holds one page, and that first page is drawn again for each page with
      // the new number.
      header.printPage(1, painter);
    }
    if (page == pages) footer.printPage(1, painter);
    if (!printed->printPage(page, painter)) fail("a page could not be drawn");
    // No new page is requested after the last page.
    if (page < pages && !printer.newPage()) fail("the printer did not take a new page");
  }
  if (!file.finish(painter.end())) fail("the printer did not finish the document");
}

}  // namespace

bool PrintReport(RichTextEditor& report, QPrinter& printer, const NarrativePrintJob& job, Prompter& prompter) {
  // Because the guard is declared outside the try, its destructor runs after the catch has told
  // the failure.
  ScreenModeAfterPrinting restore(report);
  try {
    PrintPages(report, printer, job);
    return true;
  } catch (const std::exception& error) {
    prompter.tell(QStringLiteral("Error %1 printing report").arg(QString::fromUtf8(error.what())),
                  MessageIcon::Critical, QLatin1String(kReportErrorTitle));
    return false;
  }
}
