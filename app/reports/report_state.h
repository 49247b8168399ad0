#pragma once

#include "report_selection.h"

// What the program keeps about its report windows for the whole run.

// The statistical viewer is the active report window: the main window's Print
// and Copy go to it; otherwise they, and Save As, go to the narrative report.
inline bool gStatViewerActive = false;

// A report window (the statistical viewer or the narrative window) is open.
inline bool gReportWindowOpen = false;

// The report dialog's last choice; each new dialog opens on it.
inline ReportSelection gReportSelection;
