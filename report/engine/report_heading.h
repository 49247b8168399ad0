#pragma once

class ReportContext;

// The heading block that opens the report: its title by report kind, the
// maker's line, the client's and the examiner's particulars in two columns,
// and the tests given with their dates (and ages, when they differ).
void ReportHeading(ReportContext& report, int kind);
