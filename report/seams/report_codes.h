#pragma once

// The codes of the reports that DisplayReport builds.
enum ReportCode {
  kMoxInterpretiveReport = 2,
  kStatisticalReport = 3,
  kZantInterpretiveReport = 4,
  kClinicalReviewReport = 5,
  kClientReport = 6,
  kBothInterpretiveReport = 7,
};
