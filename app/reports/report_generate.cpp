/*
 * Builds the Statistical report and shows it. The case is read through the scoring library into
 * ReportInputs for gReportSelection on the default printer's paper. When no section would print,
 * the user gets an information message and nothing more happens. Otherwise a FlowDocument of that
 * page size is created, the report is built under a busy pointer, and the document goes to a new
 * StatisticalViewer that the screen manager shows.
 */
#include "reports/report_generate.h"

#include <QPageSize>
#include <QPrinterInfo>

#include <memory>

#include "flow_document.h"
#include "library/library_score_source.h"
#include "navigation/screen_manager.h"
#include "program/messages.h"
#include "reports/busy_pointer.h"
#include "reports/program_report_inputs.h"
#include "reports/report_state.h"
#include "reports/statistical_viewer.h"
#include "statistical_report.h"

const char* const kNothingCanBePrinted =
    "Nothing can be printed for the chosen tests: no table is selected, or the selected graphs have no scores. "
    "Please use the Report Options to select tables and graphs to include in report.";

printdoc::PageSize ReportPageSize() {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  // When no default printer exists, or its paper is anything other than A4, the report is laid out
  // on Letter.
  if (!printer.isNull() && printer.defaultPageSize().id() == QPageSize::A4) return printdoc::PageSize::a4();
  return printdoc::PageSize::letter();
}

void ReportGenerate() {
  const LibraryScoreSource scores;
  const ReportInputs inputs = ProgramReportInputs(scores, Messages(), gReportSelection, ReportPageSize());
  // This check runs before any document exists, so an empty choice never raises the printer
  // message.
  if (!StatisticalReportHasContent(inputs)) {
    Messages().tell(QLatin1String(kNothingCanBePrinted), MessageIcon::Information);
    return;
  }
  auto doc = std::make_unique<printdoc::FlowDocument>(inputs.pageSize);
  // The document's error codes 3 and 7 are answered with the printer message, and nothing is
  // built.
  if (doc->errorCode() == 3 || doc->errorCode() == 7) {
    Messages().tell(QStringLiteral("Can't access printer! In order for the report to work, there must be a printer "
                                   "installed on your system."),
                    MessageIcon::Critical);
    return;
  }
  {
    // The scope limits the busy pointer to the build; it ends as the block is left, also when
    // BuildStatisticalReport throws.
    BusyPointer busy;
    BuildStatisticalReport(*doc, inputs);
  }
  // The viewer takes ownership of the document.
  auto* viewer = new StatisticalViewer(std::move(doc));
  viewer->ReportShowPageNumber();
  Screens().showScreen(viewer);
}
