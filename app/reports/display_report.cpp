#include "reports/display_report.h"

#include <QString>

#include <exception>
#include <map>

#include "navigation/data_screen.h"
#include "navigation/screen_manager.h"
#include "program/messages.h"
#include "reports/report_windows.h"

namespace {

std::map<ReportCode, ReportBuilder>& Builders() {
  static std::map<ReportCode, ReportBuilder> builders;
  return builders;
}

// A report window that a failed build loaded but never showed goes again, so
// that the report command does not later bring a half-made report forward.
void DropUnshownReportWindow() {
  DataScreen* window = Screens().findByTag(kReportWindowTag);
  if (window != nullptr && !window->isVisible()) Screens().unload(window);
}

}  // namespace

void RegisterReportBuilder(ReportCode code, ReportBuilder builder) { Builders()[code] = std::move(builder); }

bool CanBuildReport(ReportCode code) { return Builders().count(code) != 0; }

void ForgetReportBuilders() { Builders().clear(); }

int DisplayReport(ReportCode code) {
  const auto found = Builders().find(code);
  if (found == Builders().end()) return -1;
  try {
    found->second(code);
    return -1;
  } catch (const std::exception& error) {
    Messages().tell(QStringLiteral("Error: ") + QString::fromUtf8(error.what()) + QStringLiteral(" (displaying report)"),
                    MessageIcon::Critical, QStringLiteral("Report Error"));
    DropUnshownReportWindow();
    return 0;
  }
}
