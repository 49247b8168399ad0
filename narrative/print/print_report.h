#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class Prompter;
class QPrinter;
class RichTextEditor;

// What a printed narrative report carries besides its text.
struct NarrativePrintJob {
  QString clientName;     // on every page header
  QDate today;            // on every page header
  bool pageHeader = true;  // the header on every page but the first
  QStringList footerLines;  // the notice at the foot of the last page
  int dateFormat = 0;      // the case's date format for the header's date (see NarrativeOptions)
};

// Prints the report on the printer, which the caller has set up for this job
// (its print dialog's choice, or a PDF file): the page layout from the
// printer's sheet, each page with the header from the second page on (its
// number counted from 1) and the footer on the last. The pages come from a
// copy of the report at single line spacing; the report on screen stays as it is.
// A PDF file is replaced only by a whole report. A failure is told ("Error
// <what> printing report", titled "Report Error"; for a file <what> names it
// and the reason) and ends the job, leaving an earlier file as it was.
// True when the whole report was printed.
bool PrintReport(RichTextEditor& report, QPrinter& printer, const NarrativePrintJob& job, Prompter& prompter);
