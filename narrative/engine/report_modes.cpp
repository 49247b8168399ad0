/*
 * Turns on trace or dump mode for any T or D anywhere in the upper-cased arguments, so "test" asks
 * for trace.
 */
#include "report_modes.h"

ReportModes ReportModesFromArguments(const QStringList& argumentsAfterProgramName) {
  const QString all = argumentsAfterProgramName.join(u' ').toUpper();
  return {.trace = all.contains(u'T'), .dump = all.contains(u'D')};
}
