#pragma once

#include <QString>

#include <exception>
#include <string_view>
#include <vector>

#include "print_document.h"
#include "report_inputs.h"
#include "report_sections.h"
#include "score_source.h"

// One Statistical report being built: the document it is drawn into, its
// inputs, its sections, and the state that its writers share. Every writer
// takes it.
class ReportContext {
 public:
  ReportContext(printdoc::PrintDocument& document, const ReportInputs& reportInputs,
                const ReportSections& reportSections)
      : doc(document), inputs(reportInputs), sections(reportSections) {}

  printdoc::PrintDocument& doc;
  const ReportInputs& inputs;
  const ReportSections& sections;

  // The vertical room (twips) that the next table must find on the current
  // page; 0 means no test. Set before a table, consumed by whoever draws it.
  int gReportRoomNeeded = 0;
  // Set when the last section is drawn: the next page end prints the notice
  // block at the foot of the page and clears it.
  bool gReportLastPage = false;

  const ReportOptions& options() const { return inputs.options; }
  const ScoreSource& scores() const { return *inputs.scores; }

  // A warning box: the failure's description followed by `where`
  // (" in ReportHeading").
  void warn(const QString& description, const QString& where) const;

  // Runs one step of a routine. A failure is warned of, and the routine goes
  // on with its next step, so that a broken part does not stop the report.
  template <class Step>
  void step(const QString& where, Step&& run) {
    try {
      run();
    } catch (const std::exception& error) {
      warn(QString::fromUtf8(error.what()), where);
    }
  }

  // A text getter's result; "" after a failure, which is warned of.
  QString text(const QString& where, std::string_view getter, std::vector<int> args = {});
  // A number getter's result; -999 after a failure, which is warned of.
  double number(const QString& where, std::string_view getter, std::vector<int> args = {});
  // A date getter's result as the report prints dates: padded to
  // "mm/dd/yyyy", then in the date format of the options.
  QString date(const QString& where, std::string_view getter);
};
