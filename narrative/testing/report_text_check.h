#pragma once

#include <QString>
#include <QStringList>

// What no printed report may hold, each finding with the line it is on: an
// "@" (a token left in), "NO_" (a placeholder for a missing score), a number
// with more than three decimals (a binary float printed whole), a check-list
// label in a sentence ("spouse/children", "year(s)"), a blank before a line
// end, more than one empty line in a row, and in one paragraph a set of
// cautions named in full twice or "the same caution(s)" without that set
// named before it. None for a sound text.
QStringList ReportTextFindings(const QString& text);

// While one stands, the reports a test builds are not checked: for a test of
// the engine whose report is meant to keep its tokens.
class UncheckedReports {
 public:
  UncheckedReports();
  ~UncheckedReports();
  UncheckedReports(const UncheckedReports&) = delete;
  UncheckedReports& operator=(const UncheckedReports&) = delete;

  static bool active();
};
