#pragma once

#include "print_document.h"

class ReportContext;

// The document's events while a Statistical report is built: every page
// starts with the base font, every page ends with its running header (and the
// last page with the notice block), and header rows of tables are bold.
class ReportPageEvents : public printdoc::DocumentEvents {
 public:
  explicit ReportPageEvents(ReportContext& report) : report_(report) {}

  void pageStarted() override;
  void pageEnding() override;
  void beforeTableCell(int row, int column) override;

 private:
  ReportContext& report_;
};

// The page-end routine. When the page header option is on: from page 2 on a
// running header above the top margin (the client's name, the date, the page
// number), and on the last page the notice block. Every setting it changes is
// restored, so a page that ends in the middle of a table or a note changes
// nothing after it.
void ReportPageHeaderFooter(ReportContext& report);

// The top of the last page's notice block, in twips from the page's top: 460
// below the foot of the text area, counted from the top margin (14860 on
// Letter with the report's margins).
double NoticeTop(const printdoc::PrintDocument& doc);
