/*
 * Maps the dialog's type numbers to their texts and to report codes, using the report facts of
 * EveryReportFacts. The type number is the index into kTypeTexts, from 0 for Interpretive to 3 for
 * Statistical. OfferedReportTypes feeds the dialog's rows, and ReportCodeFor turns the dialog's
 * choice into the code to build.
 */
#include "reports/report_types.h"

#include <algorithm>
#include <array>
#include <span>

#include "reports/display_report.h"
#include "report_codes.h"

namespace {

// The dialog's text of each type, in type order.
constexpr std::array<const char*, 4> kTypeTexts = {"Interpretive", "Clinical Review", "Client", "Statistical"};

}  // namespace

// at() throws std::out_of_range for a type outside 0 to 3.
QString ReportTypeText(int type) { return QLatin1String(kTypeTexts.at(static_cast<std::size_t>(type))); }

ReportCode ReportCodeFor(const ReportSelection& selection) {
  // A type other than Interpretive maps to the first fact that has its type number, whatever the
  // batteries are.
  if (selection.reportType != ReportSelection::kInterpretiveChoice) {
    for (const ReportFacts& report : EveryReportFacts()) {
      if (report.type == selection.reportType) return report.code;
    }
    return kNoReport;
  }
  // An Interpretive report has the batteries chosen; with none chosen, the ZANT-III.
  for (const ReportFacts& report : EveryReportFacts()) {
    // For example, zant and mox both true pick the interpretive fact that has both flags set; any
    // pair without a matching fact falls to the ZANT-III's report.
    if (IsInterpretive(report.code) && report.zant == selection.zant && report.mox == selection.mox) return report.code;
  }
  return kZantInterpretiveReport;
}

std::vector<int> OfferedReportTypes() {
  std::vector<int> offered;
  for (int type = 0; type < static_cast<int>(kTypeTexts.size()); ++type) {
    const std::span<const ReportFacts> reports = EveryReportFacts();
    // A type is offered only if every fact of that type has a builder; a type with no facts at all
    // passes vacuously and is offered too.
    const bool buildsEvery = std::all_of(reports.begin(), reports.end(), [type](const ReportFacts& report) {
      return report.type != type || CanBuildReport(report.code);
    });
    if (buildsEvery) offered.push_back(type);
  }
  return offered;
}
