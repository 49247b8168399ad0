#pragma once

#include <QString>

#include <vector>

#include "report_selection.h"

// The report types of the report dialog, by their number (0 to 3), and the
// report codes each can lead to.

QString ReportTypeText(int type);

// The code DisplayReport builds for the dialog's choice: Statistical 3, Client
// 6, Clinical Review 5, Interpretive 7 for both batteries, 2 for MOX-III
// alone, else 4; 0 for a type number outside 0 to 3.
int ReportCodeFor(const ReportSelection& selection);

// The types, in type order, whose every code DisplayReport can build: the
// report dialog offers only these.
std::vector<int> OfferedReportTypes();
