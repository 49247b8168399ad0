#pragma once

#include <QString>

// The statistical viewer's commands, by the numbers of its buttons.
enum ViewerCommand {
  kPreviousPage = 2,
  kNextPage = 3,
  kCopyPage = 4,
  kPrintReport = 5,
  kLastPage = 6,
  kFirstPage = 7,
};

// The previewed page after a paging command (first, previous, next, last),
// always within 1 to the page count; other commands leave the page.
int PageAfterCommand(int command, int page, int pageCount);

// The page label: "Page 3 of 12".
QString PageNumberText(int page, int pageCount);

// The zoom after the mouse wheel turned `notches` with Ctrl held (up
// positive): a quarter larger or smaller per notch, from 25 to 400 percent.
int ZoomedPercent(double currentPercent, int notches);
