// Renders a sample report to PNG files (and a PDF), to judge the layout by eye:
// a running page header, a heading block, a ruled table with gray bars and a
// small profile graph.
//
//   printdoc_sample [output-folder]     writes sample-page1.png, sample-page2.png, sample.pdf

#include <QApplication>
#include <QDir>
#include <cstdio>

#include "flow_document.h"
#include "page_renderer.h"
#include "printer_device.h"

using namespace printdoc;

namespace {

// Page start resets the font; page end prints the running header from page 2 on.
class SampleEvents : public DocumentEvents {
 public:
  // The handler is registered as the document is bound. doc_ is a reference, so the document must
  // outlive this object. main builds it before startDocument, so the hooks are in place before the
  // first page is made.
  explicit SampleEvents(PrintDocument& doc) : doc_(doc) { doc.setEventHandler(this); }

  void pageStarted() override { resetFont(); }

  // The bottom margin and table border are saved and restored around the header, and the header
  // row is drawn without a border. Each column is a third of the text width: a text width of 10080
  // gives the "3360|^3360|>3360;" format seen in the format tests. No column has a "+", so each
  // part stays on one cut line.
  void pageEnding() override {
    const double savedBottom = doc_.bottomMargin();
    const int savedBorder = doc_.tableBorder();
    doc_.setBottomMargin(-1000);
    doc_.setTableBorder(kBorderNone);
    const int width = static_cast<int>((doc_.pageWidth() - doc_.leftMargin() - doc_.rightMargin()) / 3);
    const QString format = QStringLiteral("%1|^%1|>%1;").arg(width);
    // This runs as a page ends, so pageCount is that page's number. The first page gets no header.
    if (doc_.pageCount() != 1) {
      // The header sits 360 above the top margin, in the space above the page's text.
      doc_.setCurrentY(doc_.topMargin() - 360);
      doc_.setFontSize(8);
      // The text is one-shot: the format runs up to its ";", with the cell row straight after it.
      doc_.printTable(format + QStringLiteral("Jane Q. Sample|03/07/2024|Page %1;").arg(doc_.pageCount()));
    }
    doc_.setBottomMargin(savedBottom);
    doc_.setTableBorder(savedBorder);
    // The header left the font at size 8, so the next page must not inherit it.
    resetFont();
  }

  // The cells of row 0 are bold and the cells of every other row plain. The column is ignored.
  void beforeTableCell(int row, int) override { doc_.setFontBold(row == 0); }

  // This restores the base text style used between blocks: 12-point Times New Roman in black,
  // plain, with no indents, no extra space and 100 line spacing. Alignment and table border are
  // not touched, so callers set these themselves.
  void resetFont() {
    doc_.setFontName("Times New Roman");
    doc_.setFontSize(12);
    doc_.setFontBold(false);
    doc_.setFontItalic(false);
    doc_.setFontUnderline(false);
    doc_.setTextColor(kBlack);
    doc_.setLeftIndent(0);
    doc_.setRightIndent(0);
    doc_.setFirstLineIndent(0);
    doc_.setSpaceBefore(0);
    doc_.setSpaceAfter(0);
    doc_.setLineSpacing(100);
  }

 private:
  PrintDocument& doc_;
};

// The title's alignment stays in force after resetFont, since resetFont does not restore it.
void tableTitle(PrintDocument& doc, SampleEvents& events, const QString& title) {
  doc.setFontBold(true);
  doc.setFontItalic(true);
  doc.setFontSize(14);
  doc.setAlignment(3);
  doc.printParagraph(title);
  events.resetFont();
}

// The personal details form two columns. The left column flows line after line from (x0, y0). Each
// right-column line is placed by hand at x0 + 4320, with y advanced by the measured height of its
// line, because every printParagraph moves the flow down.
void heading(PrintDocument& doc, SampleEvents& events) {
  doc.printParagraph("");
  doc.setFontBold(true);
  doc.setFontSize(16);
  doc.setAlignment(7);
  doc.printParagraph("ZANT-III Statistical Report");
  doc.printParagraph("Sample Publishing House");
  events.resetFont();
  doc.printParagraph("");
  doc.setAlignment(6);
  const double x0 = doc.currentX();
  const double y0 = doc.currentY();
  for (const char* line : {"NAME: Jane Q. Sample", "AGE: 42 years 3 months", "DATE OF BIRTH: 12/01/1981",
                           "SEX: Female", "ID: 1047"}) {
    doc.printParagraph(line);
  }
  double y = y0;
  for (const char* line : {"REPORT DATE: 03/07/2024", "EXAMINER: A. Examiner", "TITLE: Psychologist",
                           "LIC/CERT: 12345", "TEST SITE: North Clinic"}) {
    doc.setCurrentX(x0 + 4320);
    doc.setCurrentY(y);
    doc.printParagraph(line);
    y += doc.measureText(line).height;
  }
  // The flow continues below whichever column is taller.
  doc.setCurrentY(std::max(doc.currentY(), y));
  doc.printParagraph(" ");
  doc.setFontBold(true);
  const double x1 = doc.currentX();
  const double y1 = doc.currentY();
  // The label is measured first so that its value can follow it on the same line. Printing the
  // label moves the flow, so x and y are set back before the value prints.
  const double w = doc.measureText("Test Administered:  ").width;
  doc.printParagraph("Test Administered:  ");
  doc.setFontBold(false);
  doc.setCurrentX(x1 + w);
  doc.setCurrentY(y1);
  doc.printParagraph("ZANT-III (02/28/2024)");
  events.resetFont();
}

// The column widths add to 7740. The header row uses kBorderHeaderRow, the body rows
// kBorderBodyRows and the last row kBorderClosingRow. The header format centres the captions, and
// the body format right-aligns the scores, whose trailing blanks keep them off the column lines.
void iqTable(PrintDocument& doc, SampleEvents& events) {
  doc.printParagraph("");
  doc.printParagraph("");
  tableTitle(doc, events, "IQ Scores Summary");
  doc.setLeftIndent(0);
  doc.setSpaceBefore(25);
  doc.setSpaceAfter(25);
  doc.setTableBorder(kBorderHeaderRow);
  doc.setAlignment(3);
  doc.addTableRows("<+1440|^+900|^+900|^+1440|^+900|^+2160;",
                   "Scale|Sum of SS|IQ Score|95% Conf. Interval|PR|Qualitative Description;", "", std::nullopt,
                   std::nullopt, false);
  doc.setTableBorder(kBorderBodyRows);
  const char* rows[] = {
      "Verbal IQ|62    |108     |103-113      |70    |Average;",
      "Performance IQ|49    |97     |90-104      |42    |Average;",
      "Full Scale IQ|111    |103     |99-107      |58    |Average;",
  };
  for (int i = 1; i <= 3; ++i) {
    // Rows 1 and 3 are unshaded and row 2 is light gray.
    const std::optional<Rgb> shade = i % 2 == 0 ? std::optional<Rgb>(kLightGray) : std::nullopt;
    doc.addTableRows("<+1440|>+900|>+900|>+1440|>+900|<+2160;", "", rows[i - 1], std::nullopt, shade, true);
  }
  doc.setTableBorder(kBorderClosingRow);
  // Three blank cells over six columns: the rest become empty body cells, so every column line
  // reaches the closing rule.
  doc.addTableRows("<+1440|>+900|>+900|>+1440|>+900|<+2160;", "", "  |  |  ;", std::nullopt, std::nullopt,
                   true);
  events.resetFont();
  // The note's lines are shortened by a wider right margin, which is then put back.
  const double savedRight = doc.rightMargin();
  doc.setRightMargin(2160);
  doc.printTextBlock(
      "Difference between VIQ and PIQ = 11 (p<.05, Freq = 24.5%). VIQ score is prorated. Letter-Number "
      "Sequencing has been substituted for Digit Span.");
  doc.setRightMargin(savedRight);
}

// Maps a score to a page y, with 45 at the bottom edge and 45 + 110 = 155 at the top. With height
// 7200, a score of 100 lands at bottom − 55 × 7200 / 110 = bottom − 3600, the middle of the box.
double compositeY(double bottom, double height, double score) { return bottom - (score - 45) * height / 110; }

// The graph sits on a new page in an 8640 × 7200 box, 360 to the right of and 600 below the flow
// position reached after the title.
void graph(PrintDocument& doc, SampleEvents& events) {
  doc.newPage();
  doc.printParagraph(" ");
  doc.printParagraph(" ");
  doc.setFontBold(true);
  doc.setFontItalic(true);
  doc.setFontSize(14);
  doc.setAlignment(7);
  doc.printParagraph("Graph of ZANT-III IQ and Index Scores");
  doc.printParagraph(" ");
  doc.printParagraph(" ");
  events.resetFont();
  const double left = doc.currentX() + 360;
  const double top = doc.currentY() + 600;
  const double width = 8640;
  const double height = 7200;
  const double bottom = top + height;
  doc.printParagraph(" ");
  doc.setAlignment(3);

  // Qualitative bands.
  doc.setBrushColor(kLightGray);
  doc.setBrushStyle(kBrushSolid);
  doc.setPenStyle(kPenNone);
  // Each band runs between the y values of its two scores: 90 gives bottom − 2945.45 and 109 gives
  // bottom − 4189.09 at this height.
  for (auto [low, high] : {std::pair{70, 79}, {90, 109}, {120, 129}}) {
    doc.drawRectangle(left, compositeY(bottom, height, low), left + width, compositeY(bottom, height, high));
  }
  // Box and grid line.
  doc.setAlignment(0);
  doc.setBrushStyle(kBrushHollow);
  doc.setPenWidth(1);
  doc.setPenStyle(kPenSolid);
  doc.drawRectangle(left, top, left + width, bottom);
  doc.setPenStyle(kPenDotted);
  // The dotted line at top + 3600 marks a score of 100, from compositeY.
  doc.drawLine(left, top + 3600, left + width, top + 3600);

  // offset is measured from the box's left edge. sem is the half-height of the error bar, in score
  // points.
  struct Mark {
    const char* abbreviation;
    double offset;
    double score;
    double sem;
  };
  const Mark marks[] = {{"VIQ", 720, 108, 2.6},  {"PIQ", 1720, 97, 3.7},  {"FSIQ", 2720, 103, 2.3},
                        {"VCI", 4440, 111, 3.3}, {"POI", 5440, 94, 4.1},  {"WMI", 6440, 99, 3.9},
                        {"PSI", 7440, 86, 5.0}};
  doc.setPenStyle(kPenSolid);
  doc.setPenWidth(30);
  // The lines join 0→1, 1→2, 3→4, 4→5 and 5→6. Index 2 is left out so that the IQ and index groups
  // stay separate lines, and index 6 has no next mark.
  for (int i : {0, 1, 3, 4, 5}) {
    doc.drawLine(left + marks[i].offset, compositeY(bottom, height, marks[i].score), left + marks[i + 1].offset,
                 compositeY(bottom, height, marks[i + 1].score));
  }
  doc.setPenWidth(1);
  for (const Mark& mark : marks) {
    const double x = left + mark.offset;
    const double y = compositeY(bottom, height, mark.score);
    // Score points become page units: for VIQ, 2.6 × 7200 / 110 ≈ 170.2.
    const double h = mark.sem * height / 110;
    // Each error bar has a stem and 200-wide caps at both ends, with an 80-wide tick at the score.
    doc.drawLine(x, y - h, x, y + h);
    doc.drawLine(x - 100, y - h, x + 100, y - h);
    doc.drawLine(x - 40, y, x + 40, y);
    doc.drawLine(x - 100, y + h, x + 100, y + h);
  }
  doc.setFontBold(true);
  for (const Mark& mark : marks) {
    // Each abbreviation is printed above the box and again just below it.
    for (double y : {top - 300, bottom + 40}) {
      doc.setCurrentX(left + mark.offset - 40);
      doc.setCurrentY(y);
      doc.printParagraph(mark.abbreviation);
    }
  }
  // The 23 axis labels run from 45 to 45 + 5 × 22 = 155, starting 270 above the bottom.
  for (int n = 1; n <= 23; ++n) {
    const int value = 45 + 5 * (n - 1);
    doc.setCurrentX(left - 500);
    doc.setCurrentY(bottom - 270 - (n - 1) * height / 23);
    // Values below 100 get two trailing blanks so that they line up with the three-digit values.
    doc.printParagraph(QStringLiteral(" %1%2").arg(value).arg(value < 100 ? "  " : ""));
  }
  // Each group caption appears both below and above the box.
  for (auto [caption, x] : {std::pair{"IQ Scores", left + 1720 - 360}, {"Index Scores", left + 5440 - 100}}) {
    for (double y : {bottom + 360, top - 600}) {
      doc.setCurrentX(x);
      doc.setCurrentY(y);
      doc.printParagraph(caption);
    }
  }
  events.resetFont();
  doc.setFontSize(10);
  const char* legends[] = {"VIQ    Verbal IQ",
                           "PIQ    Performance IQ",
                           "FSIQ  Full Scale IQ",
                           "VCI    Verbal Comprehension Index",
                           "POI     Perceptual Organization Index",
                           "WMI   Working Memory Index",
                           "PSI      Processing Speed Index"};
  // The legend has two columns 3240 apart, starting 1440 below the box: entries 0 to 2 (IQ) and 3
  // to 6 (index). Each entry's score is read from marks at the same index, so both arrays must
  // keep one order.
  for (int column = 0; column < 2; ++column) {
    doc.setCurrentY(bottom + 1440);
    for (int i = column == 0 ? 0 : 3; i < (column == 0 ? 3 : 7); ++i) {
      doc.setCurrentX(left + column * 3240);
      doc.printParagraph(QStringLiteral("%1 (%2)").arg(legends[i]).arg(marks[i].score));
    }
  }
  events.resetFont();
}

}  // namespace

// The output folder is the first argument, or the current folder. Each page becomes
// sample-page<n>.png, with pages counted from 1, and then all pages print to sample.pdf. A failed
// image save returns 1 before the PDF is written.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

  FlowDocument doc;
  SampleEvents events(doc);
  doc.startDocument();
  doc.setLeftMargin(1440);
  doc.setRightMargin(720);
  doc.setTopMargin(720);
  doc.setBottomMargin(720);
  // These are starting drawing settings for the document. The graph sets its own pen and brush
  // before it draws.
  doc.setPenWidth(10);
  doc.setBrushStyle(kBrushSolid);
  heading(doc, events);
  iqTable(doc, events);
  graph(doc, events);
  doc.endDocument();

  for (int page = 1; page <= doc.pageCount(); ++page) {
    const QString path = out.filePath(QStringLiteral("sample-page%1.png").arg(page));
    // renderPageImage gets the page and 100. save reports failure as false.
    if (!renderPageImage(doc.page(page), 100).save(path)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
    std::printf("%s\n", qPrintable(path));
  }
  // The PDF device takes the output file path as its port.
  doc.setDeviceName(kPdfDeviceName);
  doc.setDevicePort(out.filePath("sample.pdf"));
  doc.printPages(1, doc.pageCount());
  std::printf("%s\n", qPrintable(out.filePath("sample.pdf")));
  return 0;
}
