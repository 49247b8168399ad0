/*
 * Sets the page layout and the base text format that the report's writers go back to after each
 * change.
 */
#include "report_page.h"

#include "codes.h"
#include "print_document.h"

using namespace printdoc;

// The 1440 left margin is where the table's leftmost rule falls in the layout test.
void ReportPageSetup(PrintDocument& doc) {
  doc.setLeftMargin(1440);
  doc.setRightMargin(720);
  doc.setTopMargin(720);
  doc.setBottomMargin(720);
  doc.setLeftIndent(0);
  doc.setRightIndent(0);
  doc.setFirstLineIndent(0);
  // Body text starts with 150 spacing; ReportResetFont sets it back to 100 after titles.
  doc.setLineSpacing(150);
  doc.setSpaceBefore(0);
  doc.setSpaceAfter(0);
  doc.setPenColor(kBlack);
  doc.setPenStyle(kPenSolid);
  doc.setPenWidth(10);
  doc.setBrushStyle(kBrushSolid);
  doc.setTextColor(kBlack);
  doc.setPreviewOn(true);
  doc.setPreviewPage(0);
}

// The alignment is not reset here, so the caller's alignment stays in force.
void ReportResetFont(PrintDocument& doc) {
  doc.setFontName(QStringLiteral("Times New Roman"));
  doc.setFontSize(12);
  doc.setFontBold(false);
  doc.setFontItalic(false);
  doc.setFontUnderline(false);
  doc.setTextColor(kBlack);
  doc.setLeftIndent(0);
  doc.setRightIndent(0);
  doc.setFirstLineIndent(0);
  doc.setSpaceBefore(0);
  doc.setSpaceAfter(0);
  doc.setLineSpacing(100);
}

void ReportTableTitle(PrintDocument& doc, const QString& title) {
  doc.setLeftIndent(0);
  doc.setFontBold(true);
  doc.setFontItalic(true);
  doc.setFontSize(14);
  // ReportResetFont does not reset the alignment, so kTableAlignment stays in force after the
  // title, for the table that follows.
  doc.setAlignment(kTableAlignment);
  doc.printParagraph(title);
  ReportResetFont(doc);
}
