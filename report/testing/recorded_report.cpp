/*
 * Sets up a RecordedReport and reads table rows and thick graph lines back from the document's
 * recorded calls.
 */
#include "recorded_report.h"

#include "report_page.h"

// report is built from the sections member rather than the parameter, so the context refers to
// storage that lives as long as this object. Members initialize in their declaration order, which
// puts sections before report.
RecordedReport::RecordedReport(const ReportSections& reportSections)
    : sections(reportSections), report(doc, fake.inputs, sections), events(report) {
  doc.setEventHandler(&events);
  doc.startDocument();
  ReportPageSetup(doc);
  doc.clearCalls();
}

// events is destroyed before doc, so doc's handler pointer is cleared first.
RecordedReport::~RecordedReport() { doc.setEventHandler(nullptr); }

namespace {

// argument 1 of addTableRows holds header text and argument 2 body text; calls whose chosen
// argument is empty are skipped.
QStringList RowsOf(const printdoc::RecordingDocument& doc, int argument) {
  QStringList rows;
  for (const printdoc::RecordedCall& call : doc.callsTo(QStringLiteral("addTableRows"))) {
    if (!call.arguments[argument].isEmpty()) rows << call.arguments[argument];
  }
  return rows;
}

}  // namespace

QStringList RecordedReport::bodyRows() const { return RowsOf(doc, 2); }

QStringList RecordedReport::headerRows() const { return RowsOf(doc, 1); }

QStringList JoiningLines(const printdoc::RecordingDocument& doc) {
  QStringList joins;
  bool thick = false;
  for (const printdoc::RecordedCall& call : doc.calls()) {
    // Any later setPenWidth other than 30 turns thick off again, so only lines drawn under a
    // 30-wide pen are collected.
    if (call.operation == u"setPenWidth") thick = call.arguments[0] == u"30";
    if (call.operation == u"drawLine" && thick) joins << call.arguments.join(u',');
  }
  return joins;
}
