/*
 * Builds the Statistical report into any PrintDocument. It creates a ReportContext over the inputs
 * and the section table, installs the report's page events only for the build, and then starts the
 * document, sets up the pages, writes the sections and ends it. StatisticalReportHasContent
 * decides beforehand whether either chosen battery would print anything. WriteStatisticalReportPdf
 * builds into a FlowDocument and prints every page to the given path.
 */
#include "statistical_report.h"

#include "age_caption.h"
#include "document_error.h"
#include "flow_document.h"
#include "page_events.h"
#include "printer_device.h"
#include "report_context.h"
#include "report_create.h"
#include "report_kind.h"
#include "report_page.h"
#include "statistical_sections.h"

using namespace printdoc;

namespace {

// The report's events for as long as it builds, and none afterwards.
class EventsWhileBuilding {
 public:
  // The destructor clears the handler even when the build throws. Without it, the document would
  // keep a pointer to events_, which dies with this object.
  EventsWhileBuilding(PrintDocument& doc, ReportContext& report) : doc_(doc), events_(report) {
    doc_.setEventHandler(&events_);
  }
  ~EventsWhileBuilding() { doc_.setEventHandler(nullptr); }

 private:
  PrintDocument& doc_;
  ReportPageEvents events_;
};

// A battery counts only when it is chosen and its age caption passes HasAge. Then any selected
// section counts, except that a graph also needs an entered raw score.
bool BatteryHasContent(bool chosen, const QString& ageCaption, std::span<const ReportSection> sections,
                       std::span<const int> switches, bool scoresEntered) {
  if (!chosen || !HasAge(ageCaption)) return false;
  for (const ReportSection& section : sections) {
    if (SectionSelected(section, switches) && (!section.graph || scoresEntered)) return true;
  }
  return false;
}

}  // namespace

bool StatisticalReportHasContent(const ReportInputs& inputs) {
  const ReportSections& sections = StatisticalSections();
  const ScoreSource& scores = *inputs.scores;
  return BatteryHasContent(inputs.selection.zant, inputs.zantAgeCaption, sections.zant, inputs.options.zantSections,
                           AnyZantScoreEntered(scores)) ||
         BatteryHasContent(inputs.selection.mox, inputs.moxAgeCaption, sections.mox, inputs.options.moxSections,
                           AnyMoxScoreEntered(scores));
}

void BuildStatisticalReport(PrintDocument& doc, const ReportInputs& inputs) {
  ReportContext report(doc, inputs, StatisticalSections());
  // Declared after report, so it is destroyed first, and the handler is removed before the context
  // it refers to goes away.
  EventsWhileBuilding events(doc, report);
  doc.startDocument();
  // Error code 4 after the start ends the build with a DocumentError, before any page setup or
  // section runs.
  if (doc.errorCode() == 4) throw DocumentError(QStringLiteral("The printer could not start the report."));
  ReportPageSetup(doc);
  ReportCreate(report);
  doc.endDocument();
}

void WriteStatisticalReportPdf(const ReportInputs& inputs, const QString& path) {
  FlowDocument doc(inputs.pageSize);
  BuildStatisticalReport(doc, inputs);
  // The device is set only after the build. The port carries the PDF file's path.
  doc.setDeviceName(kPdfDeviceName);
  doc.setDevicePort(path);
  doc.printPages(1, doc.pageCount());
}
