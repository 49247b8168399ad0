#pragma once

#include <QString>

#include "report_codes.h"

// The file name that Save As proposes for a narrative report: the client's
// last and first name and the kind of report, "Lopez Maria - Interpretive.rtf",
// so that the reports of different clients do not share one name.
//
// Characters that Linux or Windows refuse in a file name (/ \ : * ? " < > |,
// NUL and the other control characters) become blanks; runs of blanks become
// one, and dots and blanks are trimmed from both ends of each part. A part
// left empty is dropped ("Lopez - Clinical Review.rtf"); with no name and no
// kind the name is "Report.rtf".
QString ProposedReportFileName(const QString& lastName, const QString& firstName, const QString& reportKind);

// The kind of report a narrative report's code names in file names ("ZANT-MOX
// Interpretive"); "" for any other code.
QString ReportFileKind(ReportCode code);
