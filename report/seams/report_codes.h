#pragma once

#include <span>
#include <vector>

#include "report_selection.h"

// The codes of the reports: the program builds a report by its code, and a
// narrative paragraph names the codes of the reports it can appear in.
enum ReportCode : int {
  kNoReport = 0,  // the report dialog's choice named no report
  kMoxInterpretiveReport = 2,
  kStatisticalReport = 3,
  kZantInterpretiveReport = 4,
  kClinicalReviewReport = 5,
  kClientReport = 6,
  kBothInterpretiveReport = 7,
};

// What the program knows of a report by its code, one row per code.
struct ReportFacts {
  ReportCode code;
  ReportSelection::Type type;  // the report dialog's choice that leads to it
  bool narrative;              // written from the paragraph database
  // The batteries of an Interpretive report; the other reports take the
  // batteries the report dialog names.
  bool zant = false;
  bool mox = false;
  const char* windowTitle = "";  // the narrative window's title, which " for " and the client's name follow
  const char* fileKind = "";     // the kind of report a saved report's file name names
};

// Every report's row, in the order of the codes.
std::span<const ReportFacts> EveryReportFacts();

// The row of a code; none for a number that is no report's code.
const ReportFacts* FactsOf(ReportCode code);

// Whether the code is one of the Interpretive reports.
bool IsInterpretive(ReportCode code);

// The codes of the Interpretive reports, and of those with a battery
// (&ReportFacts::zant or &ReportFacts::mox), in the order of the codes.
std::vector<int> InterpretiveCodes();
std::vector<int> InterpretiveCodesWith(bool ReportFacts::*battery);
