#pragma once

// The report dialog's choice, read by the report command, the dispatcher and
// the narrative writers.
struct ReportSelection {
  enum Type { kInterpretive = 0, kClinicalReview = 1, kClient = 2, kStatistical = 3 };

  bool cancelled = true;
  int reportType = kInterpretive;  // the type's number, 0 to 3
  bool zant = false;               // ZANT-III included
  bool mox = false;                // MOX-III included

  bool operator==(const ReportSelection&) const = default;
};
