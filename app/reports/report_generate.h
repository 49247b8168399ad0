#pragma once

#include "page.h"

// The Statistical report in the program (kStatisticalReport).

// The paper the report is laid out on: A4 when the default printer's paper
// is A4, else Letter. No printer is needed to lay out and preview a report.
printdoc::PageSize ReportPageSize();

// Builds the report of the case in hand for the dialog's choice and shows it
// in a new statistical viewer. When nothing would print for the chosen
// batteries, says so and shows no window. Throws when the document fails; the
// busy pointer is then back to normal and no window is shown.
void ReportGenerate();

// The message when no section would print for the chosen batteries.
extern const char* const kNothingCanBePrinted;
