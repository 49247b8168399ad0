#pragma once

// The main window's Print and Copy: they act on the statistical viewer while
// it is the active report window, otherwise on the narrative report.

// File > Print and toolbar Print.
void PrintActiveReport();
// Toolbar Copy: the viewer's page as an image, or the narrative's selection.
void CopyActiveReport();
