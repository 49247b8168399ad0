#include "reports/registered_reports.h"

#include "reports/display_report.h"

void RegisterReports() {}
