#pragma once

#include <QString>

#include "report_inputs.h"

namespace printdoc {
class PrintDocument;
}

// The Statistical report, built headless from its inputs.

// Whether anything would print for the chosen batteries: a battery with an
// age, chosen in the dialog, with a selected section that has a writer; a
// graph also needs an entered raw score of its battery.
bool StatisticalReportHasContent(const ReportInputs& inputs);

// Builds the whole report into the document: starts it, sets the pages up,
// writes the sections and ends it. The document's events are the report's
// while it builds. A failed step is warned of through the inputs' prompter and
// the report goes on; a failure of the document itself throws.
void BuildStatisticalReport(printdoc::PrintDocument& doc, const ReportInputs& inputs);

// Builds the report and writes every page to a PDF file. Throws
// printdoc::DocumentError when the file cannot be written.
void WriteStatisticalReportPdf(const ReportInputs& inputs, const QString& path);
