#pragma once

#include <functional>

#include "report_codes.h"

// The report dispatcher. Each kind of report joins by registering a builder
// for its code (see registered_reports.cpp); the report dialog offers only
// the types whose codes have one.

// Builds and shows the report of a code. It throws to report a failure; the
// message has then not been shown yet.
using ReportBuilder = std::function<void(ReportCode code)>;

void RegisterReportBuilder(ReportCode code, ReportBuilder builder);
bool CanBuildReport(ReportCode code);
// Forgets every builder (tests).
void ForgetReportBuilders();

// Builds the report of `code`. -1 when the build ended normally, also for a
// code without a builder (nothing happens then); 0 after a failure, which has
// been told in a "Report Error" box, and no report window is shown.
int DisplayReport(ReportCode code);
