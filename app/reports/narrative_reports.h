#pragma once

#include <QPrinter>

#include <functional>
#include <memory>

#include "report_codes.h"

// The narrative reports in the program: the Interpretive reports and, once
// their writers are registered, the Clinical Review and the Client report,
// built into the narrative window from the paragraph
// database in the program folder, printed and saved as RTF.

// Registers a builder with DisplayReport for every narrative code the
// registered writers can build.
void RegisterNarrativeReports();

// Builds the code's report into the narrative window and shows it, its
// caption the report's title, " for " and the client's name. Trace and dump
// modes come from the program's arguments. Throws when the build fails; the
// window is then not shown.
void ShowNarrativeReport(ReportCode code);

// Print of the narrative report (the main window's Print while the narrative
// window is the report window): the print dialog, then the report's pages on
// the printer chosen, for this job only, numbered from page 1. Cancel ends it
// silently. True when the report was printed.
bool PrintReport();

// Save As of the narrative report: the save dialog in the user's documents
// folder, proposing the client's name and the kind of report ("Lee Ann -
// Client Report.rtf"), then the whole report as RTF. True when written; the
// report then counts as unchanged until it is edited again.
bool ExportReport();

// How a print job's printer is chosen: a printer set up for the job, or none
// when the user cancelled. The program shows the print dialog; tests answer.
using NarrativePrinterChoice = std::function<std::unique_ptr<QPrinter>()>;
void SetNarrativePrinterChoice(NarrativePrinterChoice choice);
