#pragma once

#include <QString>

#include <vector>

#include "report_codes.h"
#include "report_selection.h"

// The report types of the report dialog, by their number (0 to 3), and the
// report codes each can lead to.

QString ReportTypeText(int type);

// The code DisplayReport builds for the dialog's choice: the type's report;
// for the Interpretive type the one with the batteries chosen, the ZANT-III's
// when none is; kNoReport for a type number outside 0 to 3.
ReportCode ReportCodeFor(const ReportSelection& selection);

// The types, in type order, whose every code DisplayReport can build: the
// report dialog offers only these.
std::vector<int> OfferedReportTypes();
