#include "reports/report_types.h"

#include <algorithm>
#include <array>

#include "reports/display_report.h"
#include "report_codes.h"

namespace {

struct ReportType {
  const char* text;
  std::vector<int> codes;
};

const std::array<ReportType, 4>& Types() {
  static const std::array<ReportType, 4> types = {{
      {"Interpretive", {kBothInterpretiveReport, kMoxInterpretiveReport, kZantInterpretiveReport}},
      {"Clinical Review", {kClinicalReviewReport}},
      {"Client", {kClientReport}},
      {"Statistical", {kStatisticalReport}},
  }};
  return types;
}

}  // namespace

QString ReportTypeText(int type) { return QLatin1String(Types().at(static_cast<std::size_t>(type)).text); }

int ReportCodeFor(const ReportSelection& selection) {
  switch (selection.reportType) {
    case ReportSelection::kStatisticalChoice: return kStatisticalReport;
    case ReportSelection::kClientChoice: return kClientReport;
    case ReportSelection::kClinicalReviewChoice: return kClinicalReviewReport;
    case ReportSelection::kInterpretiveChoice:
      if (selection.zant && selection.mox) return kBothInterpretiveReport;
      return selection.mox ? kMoxInterpretiveReport : kZantInterpretiveReport;
    default: return 0;
  }
}

std::vector<int> OfferedReportTypes() {
  std::vector<int> offered;
  for (int type = 0; type < static_cast<int>(Types().size()); ++type) {
    const std::vector<int>& codes = Types()[static_cast<std::size_t>(type)].codes;
    if (std::all_of(codes.begin(), codes.end(), CanBuildReport)) offered.push_back(type);
  }
  return offered;
}
