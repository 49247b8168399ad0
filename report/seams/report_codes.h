#pragma once

// The codes of the reports: the program builds a report by its code, and a
// narrative paragraph names the codes of the reports it can appear in.
enum ReportCode {
  kMoxInterpretiveReport = 2,
  kStatisticalReport = 3,
  kZantInterpretiveReport = 4,
  kClinicalReviewReport = 5,
  kClientReport = 6,
  kBothInterpretiveReport = 7,
};
