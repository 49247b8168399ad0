#pragma once

// Asked while a report window is open, because the report does not follow
// later changes: kind 1 when a data screen becomes active, kind 2 when the
// options are opened. Yes closes the report window; No leaves it open. An
// edited report is asked about in the same question, which then also offers
// to save it (NarrativeReportWindow::offerToSave).
void ReportWindowOpenWarning(int kind);

// Closes whichever report window is open.
void CloseReportWindows();
