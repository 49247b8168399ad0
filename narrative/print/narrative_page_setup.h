#pragma once

#include "page_layout.h"

class QPrinter;

// A printer's sheet and the part of it the printer can print on, in twips.
struct PrinterSheet {
  double width = 0;
  double height = 0;
  double printableWidth = 0;
  double printableHeight = 0;
};

PrinterSheet SheetOf(const QPrinter& printer);

// The printed narrative report's pages. Lengths are twips from the printable
// area's top left corner, where a printer's drawing starts.
struct NarrativePageSetup {
  PageLayout report;   // the report's pages: the printable area, with the report's margins
  PageLayout header;   // the page header's line, on every page but the first
  PageLayout footer;   // the notice at the foot of the last page
  int unprintableWidth = 0;
  int unprintableHeight = 0;

  // The width of the report's text.
  int textWidth() const { return report.width - report.marginLeft - report.marginRight; }
};

// The report's page is the printable area, with margins of 1800 left and top,
// 1440 right and 2160 bottom, the last two less what the printer cannot print
// on. The header's line stands 720 from the top; the footer starts 1800 above
// the foot of the sheet. Both have the report's left and right margins.
NarrativePageSetup SetPageLayout(const PrinterSheet& sheet);
