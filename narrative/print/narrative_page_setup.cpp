/*
 * Turns a printer's page layout into twips and derives the report, header and footer layouts from
 * it. SheetOf reads the full sheet and its paintable part in points and scales both by 20.
 * SetPageLayout then takes the whole unprintable width and height off the right and bottom margins
 * and places the header and footer against the report's layout.
 */
#include "narrative_page_setup.h"

#include <QPageLayout>
#include <QPrinter>

#include <cmath>

namespace {

constexpr double kTwipsPerPoint = 20.0;
constexpr int kLeftMargin = 1800;
constexpr int kTopMargin = 1800;
constexpr int kRightMargin = 1440;
constexpr int kBottomMargin = 2160;
constexpr int kHeaderHeight = 1800;
constexpr int kHeaderTop = 720;
constexpr int kFooterRise = 1800;

// std::lround rounds halves away from zero, so 360.5 twips becomes 361.
int Whole(double twips) { return int(std::lround(twips)); }

}  // namespace

PrinterSheet SheetOf(const QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  const QRectF paper = layout.fullRect(QPageLayout::Point);
  const QRectF printable = layout.paintRect(QPageLayout::Point);
  return {.width = paper.width() * kTwipsPerPoint,
          .height = paper.height() * kTwipsPerPoint,
          .printableWidth = printable.width() * kTwipsPerPoint,
          .printableHeight = printable.height() * kTwipsPerPoint};
}

NarrativePageSetup SetPageLayout(const PrinterSheet& sheet) {
  NarrativePageSetup setup;
  // A Letter sheet of 12240 by 15840 twips, printable on 11520 by 15120, leaves 720 each way. The
  // report's right margin is then 1440 - 720 = 720 and its bottom margin 2160 - 720 = 1440.
  setup.unprintableWidth = Whole(sheet.width - sheet.printableWidth);
  setup.unprintableHeight = Whole(sheet.height - sheet.printableHeight);
  setup.report = {.width = Whole(sheet.printableWidth),
                  .height = Whole(sheet.printableHeight),
                  .marginLeft = kLeftMargin,
                  .marginTop = kTopMargin,
                  .marginRight = kRightMargin - setup.unprintableWidth,
                  .marginBottom = kBottomMargin - setup.unprintableHeight};
  setup.header = {.width = setup.report.width,
                  .height = kHeaderHeight,
                  .marginLeft = setup.report.marginLeft,
                  .marginTop = kHeaderTop,
                  .marginRight = setup.report.marginRight,
                  .marginBottom = 0};
  setup.footer = {.width = setup.report.width,
                  .height = setup.report.height,
                  .marginLeft = setup.report.marginLeft,
                  .marginTop = setup.report.height + setup.unprintableHeight - kFooterRise,
                  .marginRight = setup.report.marginRight,
                  .marginBottom = 1};
  return setup;
}
