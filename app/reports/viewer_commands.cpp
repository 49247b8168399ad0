/*
 * Pure helpers behind the viewer's paging, page label and wheel zoom; they touch no widgets, so
 * they can be tested directly.
 */
#include "reports/viewer_commands.h"

#include <algorithm>
#include <cmath>

int PageAfterCommand(int command, int page, int pageCount) {
  // With no pages, every command gives page 0.
  if (pageCount < 1) return 0;
  switch (command) {
    case kFirstPage: return 1;
    case kPreviousPage: return std::clamp(page - 1, 1, pageCount);
    case kNextPage: return std::clamp(page + 1, 1, pageCount);
    case kLastPage: return pageCount;
    default: return page;
  }
}

QString PageNumberText(int page, int pageCount) {
  return QStringLiteral("Page %1 of %2").arg(page).arg(pageCount);
}

int ZoomedPercent(double currentPercent, int notches) {
  const double zoomed = currentPercent * std::pow(1.25, notches);
  return static_cast<int>(std::lround(std::clamp(zoomed, 25.0, 400.0)));
}
