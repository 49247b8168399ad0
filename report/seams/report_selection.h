#pragma once

// The report dialog's choice, read by the report command, the dispatcher and
// the narrative writers.
struct ReportSelection {
  // The dialog's report types in the order it lists them; not report codes
  // (report_codes.h), which also say which batteries an Interpretive report has.
  enum Type { kInterpretiveChoice = 0, kClinicalReviewChoice = 1, kClientChoice = 2, kStatisticalChoice = 3 };

  bool cancelled = true;
  int reportType = kInterpretiveChoice;  // the type's number, 0 to 3
  bool zant = false;               // ZANT-III included
  bool mox = false;                // MOX-III included

  bool operator==(const ReportSelection&) const = default;
};
