#include "reports/registered_reports.h"

#include "reports/display_report.h"
#include "reports/narrative_reports.h"

void RegisterReports() { RegisterNarrativeReports(); }
