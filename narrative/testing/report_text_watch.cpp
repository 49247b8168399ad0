// Linked into every test program that builds reports: each report built
// while a test runs is checked for what no printed report may hold, and a
// finding fails that test.

#include <gtest/gtest.h>

#include "narrative_report.h"
#include "report_text_check.h"

void CheckBuiltReport(const NarrativeReportRequest& request, const QString& text) {
  // Dump mode lists the paragraph tables as stored, tokens and all.
  if (request.modes.dump || UncheckedReports::active()) return;
  for (const QString& finding : ReportTextFindings(text)) {
    ADD_FAILURE() << "report code " << request.code << ": " << finding.toStdString();
  }
}
