/*
 * Registers the Statistical report's builder, which ignores its code and runs ReportGenerate, then
 * the narrative reports.
 */
#include "reports/registered_reports.h"

#include "reports/display_report.h"
#include "reports/narrative_reports.h"
#include "report_codes.h"
#include "reports/report_generate.h"

void RegisterReports() {
  RegisterReportBuilder(kStatisticalReport, [](ReportCode) { ReportGenerate(); });
  RegisterNarrativeReports();
}
