#pragma once

#include "fake_report.h"
#include "page_events.h"
#include "recording_document.h"
#include "report_context.h"

// A report on the fake case drawn into a RecordingDocument, with the report's
// page events, started and set up as the report starts its pages; the calls
// of the start are cleared, so a test sees only what it asks for.
//
//   RecordedReport recorded;
//   ReportZantIqScoresTable(recorded.report);
//   recorded.doc.printedTexts();
struct RecordedReport {
  explicit RecordedReport(const ReportSections& sections = ReportSections{});
  ~RecordedReport();

  // The bodies of the body rows added since the start, in order.
  QStringList bodyRows() const;
  // The header texts added since the start, in order.
  QStringList headerRows() const;

  FakeReport fake;
  printdoc::RecordingDocument doc;
  ReportSections sections;
  ReportContext report;
  ReportPageEvents events;
};

// The thick joining lines of a graph, as "x1,y1,x2,y2": the lines drawn while
// the pen is 30 twips wide.
QStringList JoiningLines(const printdoc::RecordingDocument& doc);
