/*
 * Runs at page boundaries of a Statistical report. ReportPageHeaderFooter saves the document's
 * settings in a SavedSettings, prepares the page foot, and prints the running header and, on the
 * last page, the notice block. Each part runs as its own report step, and the saved settings come
 * back when the routine returns. ReportPageEvents connects the document's page and table-cell
 * events to these routines.
 */
#include "page_events.h"

#include <cmath>

#include "case_date_text.h"
#include "report_context.h"
#include "report_page.h"

using namespace printdoc;

namespace {

// What the page-end routine changes, as it stood before.
class SavedSettings {
 public:
  // Takes every setting the page-end routine touches at construction; the destructor writes them
  // back.
  explicit SavedSettings(PrintDocument& doc)
      : doc_(doc),
        bottomMargin_(doc.bottomMargin()),
        leftIndent_(doc.leftIndent()),
        rightIndent_(doc.rightIndent()),
        tableBorder_(doc.tableBorder()),
        spaceBefore_(doc.spaceBefore()),
        fontSize_(doc.fontSize()),
        bold_(doc.fontBold()),
        alignment_(doc.alignment()),
        textColor_(doc.textColor()) {}

  ~SavedSettings() {
    doc_.setBottomMargin(bottomMargin_);
    doc_.setLeftIndent(leftIndent_);
    doc_.setRightIndent(rightIndent_);
    doc_.setTableBorder(tableBorder_);
    doc_.setSpaceBefore(spaceBefore_);
    doc_.setFontSize(fontSize_);
    doc_.setFontBold(bold_);
    doc_.setAlignment(alignment_);
    doc_.setTextColor(textColor_);
  }

  // The bottom margin from before the routine overrode it.
  double bottomMargin() const { return bottomMargin_; }

 private:
  PrintDocument& doc_;
  double bottomMargin_;
  double leftIndent_;
  double rightIndent_;
  int tableBorder_;
  double spaceBefore_;
  double fontSize_;
  bool bold_;
  int alignment_;
  Rgb textColor_;
};

const QString kPageEventsWhere = QStringLiteral(" in ReportPageHeaderFooter");

// For example, a 15840-twip Letter page with 720 top and bottom margins gives 15840 - 720 - 720 +
// 460 = 14860.
double NoticeTopFor(const PrintDocument& doc, double bottomMargin) {
  return doc.pageHeight() - bottomMargin - doc.topMargin() + 460;
}

void RunningHeader(ReportContext& report) {
  PrintDocument& doc = report.doc;
  // Three equal columns across the text area; halves round to even.
  const int width = static_cast<int>(std::nearbyint((doc.pageWidth() - doc.leftMargin() - doc.rightMargin()) / 3));
  // With a width of 3360 this is "3360|^3360|>3360;"; the single row follows, with cells split by
  // | and ended by ;.
  const QString format = QStringLiteral("%1|^%1|>%1;").arg(width);
  doc.setCurrentY(doc.topMargin() - 360);
  doc.setFontSize(8);
  // Goes through report.text, so a failing getter is warned of and leaves the name cell empty.
  const QString name = report.text(kPageEventsWhere, "GetCaseFullName");
  const QString date = CaseDateText(report.inputs.today(), report.options().dateFormat);
  // pageCount is the page that is ending, since this runs before the next page starts.
  doc.printTable(format + name + u'|' + date + u'|' + QStringLiteral("Page ") + QString::number(doc.pageCount()) +
                 u';');
}

void NoticeBlock(ReportContext& report, double noticeTop) {
  PrintDocument& doc = report.doc;
  const ReportTexts& texts = report.inputs.texts;
  doc.setCurrentY(noticeTop);
  doc.setFontSize(8);
  doc.setAlignment(kTitleAlignment);
  doc.setTextColor(kBlack);
  doc.printParagraph(texts.noticeLines[0]);
  doc.printParagraph(texts.noticeLines[1]);
  doc.printParagraph(texts.productName + QStringLiteral(" version ") + report.inputs.version);
}

}  // namespace

double NoticeTop(const PrintDocument& doc) { return NoticeTopFor(doc, doc.bottomMargin()); }

void ReportPageHeaderFooter(ReportContext& report) {
  if (report.options().pageHeader != 1) return;
  PrintDocument& doc = report.doc;
  // Created before any change, so its destructor restores the settings when the routine returns.
  SavedSettings saved(doc);
  report.step(kPageEventsWhere, [&] {
    // The page end overrides the bottom margin, so the notice's position is taken from the saved
    // value rather than from doc.bottomMargin().
    doc.setBottomMargin(-1000);
    doc.setTableBorder(kBorderNone);
    doc.setSpaceBefore(0);
    doc.setLeftIndent(1);
    doc.setRightIndent(1);
  });
  // A page count of 1 means the first page is ending, and it gets no running header.
  if (doc.pageCount() != 1) report.step(kPageEventsWhere, [&] { RunningHeader(report); });
  // Each part is its own step, so a failure in the header still lets the notice print.
  if (report.gReportLastPage) {
    report.step(kPageEventsWhere, [&] { NoticeBlock(report, NoticeTopFor(doc, saved.bottomMargin())); });
    // Cleared so that the notice prints on one page only.
    report.gReportLastPage = false;
  }
}

void ReportPageEvents::pageStarted() {
  // The base font is reset at the start of every page, whatever the previous page ended with.
  report_.step(QStringLiteral(" in ReportResetFont"), [this] { ReportResetFont(report_.doc); });
}

void ReportPageEvents::pageEnding() { ReportPageHeaderFooter(report_); }

// Set before every cell, so row 0 is bold and every later row goes back to normal; the column is
// not used.
void ReportPageEvents::beforeTableCell(int row, int column) { report_.doc.setFontBold(row == 0); }
