#pragma once

#include <QStringList>

// How a narrative report is built. Trace mode shows each paragraph's key (and
// each rule's label) in red before it, so the examiner sees which rule wrote
// each statement; dump mode lists whole tables instead of building a report.
struct ReportModes {
  bool trace = false;
  bool dump = false;
};

// The modes asked for by the program's arguments after its name: any "t" in
// them, in either case, asks for trace mode, any "d" for dump mode
// ("torva t", "torva td").
ReportModes ReportModesFromArguments(const QStringList& argumentsAfterProgramName);
