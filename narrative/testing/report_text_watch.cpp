// Linked into every test program that builds reports: each report built
// while a test runs is checked for what no printed report may hold, and a
// finding fails that test.

#include <gtest/gtest.h>

#include "narrative_report.h"
#include "report_text_check.h"

namespace {

class ReportTextWatch : public ::testing::Environment {
 public:
  void SetUp() override {
    WatchBuiltReports([](const NarrativeReportRequest& request, const QString& text) {
      // Dump mode lists the paragraph tables as stored, tokens and all.
      if (request.modes.dump || UncheckedReports::active()) return;
      for (const QString& finding : ReportTextFindings(text)) {
        ADD_FAILURE() << "report code " << request.code << ": " << finding.toStdString();
      }
    });
  }
  void TearDown() override { WatchBuiltReports({}); }
};

::testing::Environment* const kReportTextWatch = ::testing::AddGlobalTestEnvironment(new ReportTextWatch);

}  // namespace
