/*
 * Tests FlowDocument's layout under the report's margins on a letter page: paragraphs, text blocks
 * and table rows that flow and break at the bottom margin, page events that print outside the
 * margins, shape recording, refused codes, preview page limits and printer device errors. Each
 * test drives the fixture's doc through PrintDocument calls and then inspects the TextRuns and
 * shapes recorded on each Page. EventLog becomes the document's event handler. It records each
 * event with the page count seen at that moment and runs a test's optional callbacks inside the
 * event, where the report's own handlers print.
 */
#include "flow_document.h"

#include <gtest/gtest.h>

#include <functional>

#include "document_error.h"
#include "printer_device.h"
#include "qt_test_app.h"

namespace printdoc {
namespace {

// Keeps only the text runs of a page, in the order they were added, and skips shapes.
std::vector<TextRun> runsOn(const Page& page) {
  std::vector<TextRun> runs;
  for (const PageItem& item : page.items) {
    if (const TextRun* run = std::get_if<TextRun>(&item)) runs.push_back(*run);
  }
  return runs;
}

// The text of each run in page order, so tests can compare what was printed with what was sent.
QStringList textsOn(const Page& page) {
  QStringList texts;
  for (const TextRun& run : runsOn(page)) texts.append(run.text);
  return texts;
}

// Logs the events with the page count seen inside them, and runs optional
// actions in them as the report's handlers do.
class EventLog : public DocumentEvents {
 public:
  // Registers itself as doc's handler when constructed, so it must exist before startDocument to
  // see the first page start.
  explicit EventLog(PrintDocument& doc) : doc_(doc) { doc.setEventHandler(this); }
  void pageStarted() override {
    // Records pageCount() as seen inside the event: "start 2" means the second page already exists
    // when its start event runs.
    entries.append(QStringLiteral("start %1").arg(doc_.pageCount()));
    if (onPageStart) onPageStart();
  }
  void pageEnding() override {
    entries.append(QStringLiteral("end %1").arg(doc_.pageCount()));
    if (onPageEnd) onPageEnd();
  }
  void printingStarted() override { entries.append(QStringLiteral("printing")); }
  void keyPressed(int keyCode) override { entries.append(QStringLiteral("key %1").arg(keyCode)); }
  // Records each cell as row.column; row 0 is a header row and body rows count from 1, as the
  // table-cell test shows.
  void beforeTableCell(int row, int column) override {
    cells.append(QStringLiteral("%1.%2").arg(row).arg(column));
    if (onCell) onCell(row);
  }

  QStringList entries;
  QStringList cells;
  std::function<void()> onPageStart;
  std::function<void()> onPageEnd;
  std::function<void(int row)> onCell;

 private:
  PrintDocument& doc_;
};

class FlowDocumentTest : public ::testing::Test {
 protected:
  // Margins are in twips on the default letter page (12240 by 15840), so text runs from x 1440 to
  // 11520 and from y 720 to 15120.
  void SetUp() override {
    // The report's page set-up.
    doc.setLeftMargin(1440);
    doc.setRightMargin(720);
    doc.setTopMargin(720);
    doc.setBottomMargin(720);
  }
  // One single-spaced line in the default FontSpec, measured by a fresh TextMeasurer.
  double lineHeight() const { return TextMeasurer().lineMetrics(FontSpec{}).lineSpacing; }
  // The y that no flowed line may pass: page height minus bottom margin, 15840 - 720 = 15120 here.
  double limit() const { return doc.pageHeight() - doc.bottomMargin(); }

  FlowDocument doc;
};

TEST_F(FlowDocumentTest, ParagraphsFlowOntoNewPagesWithEventsInOrder) {
  EventLog log(doc);
  doc.startDocument();
  QStringList printed;
  // 120 one-line paragraphs at 52 per page (14400 / 276 = 52.2) fill pages of 52, 52 and 16 lines.
  for (int i = 1; i <= 120; ++i) {
    printed.append(QStringLiteral("Paragraph %1").arg(i));
    doc.printParagraph(printed.last());
  }
  doc.endDocument();

  ASSERT_EQ(doc.pageCount(), 3);  // 52 lines of 276 twips fit between 720 and 15120
  // Each page ends before the next starts, and endDocument ends the last.
  EXPECT_EQ(log.entries, (QStringList{"start 1", "end 1", "start 2", "end 2", "start 3", "end 3"}));

  QStringList all;
  for (int p = 1; p <= 3; ++p) {
    const auto runs = runsOn(doc.page(p));
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().top, doc.topMargin()) << "page " << p;
    // No line's bottom passes the limit; the 0.01 absorbs rounding in summed line heights.
    for (const TextRun& run : runs) EXPECT_LE(run.top + lineHeight(), limit() + 0.01) << run.text.toStdString();
    all += textsOn(doc.page(p));
  }
  // Nothing lost, nothing printed twice, in order.
  EXPECT_EQ(all, printed);
}

TEST_F(FlowDocumentTest, AParagraphBrokenAcrossPagesKeepsItsLinesAndFormat) {
  EventLog log(doc);
  // A page-start handler like the report's: resets the font.
  log.onPageStart = [&] {
    doc.setFontSize(12);
    doc.setFontBold(false);
  };
  doc.startDocument();
  // Leaves room for exactly two lines on page 1, so the 60-word paragraph must break after its
  // second line.
  doc.setCurrentY(limit() - 2 * lineHeight());
  doc.setFontBold(true);
  QString text;
  for (int i = 0; i < 60; ++i) text += QStringLiteral("word%1 ").arg(i);
  doc.printParagraph(text.trimmed());
  doc.printParagraph("after");

  ASSERT_EQ(doc.pageCount(), 2);
  const auto first = runsOn(doc.page(1));
  const auto second = runsOn(doc.page(2));
  // Two lines on page 1; the rest of the paragraph continues at the top of page 2.
  ASSERT_EQ(first.size(), 2u);
  ASSERT_GE(second.size(), 2u);
  // Joining all lines with single spaces and dropping the later paragraph must rebuild the
  // original text, so the break neither loses nor repeats a word.
  EXPECT_EQ(QStringList(textsOn(doc.page(1)) + textsOn(doc.page(2))).join(" ").remove(" after"), text.trimmed());
  // The paragraph stays bold on page 2; what follows takes the reset font.
  EXPECT_TRUE(second.front().font.bold);
  EXPECT_FALSE(second.back().font.bold);
  EXPECT_EQ(second.back().text, "after");
}

TEST_F(FlowDocumentTest, PageEventsMayPrintOutsideTheMarginsWithoutBreakingThePage) {
  EventLog log(doc);
  // Like the report's page-end routine: a one-shot running header above the
  // top margin and a notice block below the bottom margin.
  log.onPageEnd = [&] {
    // Saved because the handler moves the margin to -1000, so that its own printing cannot break
    // the page, and then restores it.
    const double savedBottom = doc.bottomMargin();
    doc.setBottomMargin(-1000);
    doc.setTableBorder(kBorderNone);
    // 360 twips above the top margin, outside the flow area.
    doc.setCurrentY(doc.topMargin() - 360);
    doc.setFontSize(8);
    // Three 3360-twip columns, left, centred (^) and right-aligned (>), in one row; the page
    // number comes from pageCount() inside the event.
    doc.printTable(QStringLiteral("3360|^3360|>3360;Jane Doe|03/07/2024|Page %1;").arg(doc.pageCount()));
    // 200 twips above the bottom margin line, so the four notice lines run past the limit.
    doc.setCurrentY(doc.pageHeight() - savedBottom - 200);
    for (int i = 0; i < 4; ++i) doc.printParagraph(QStringLiteral("Notice line %1").arg(i));
    doc.newPage();  // ignored inside a page event
    doc.setBottomMargin(savedBottom);
    doc.setFontSize(12);
  };
  doc.startDocument();
  doc.printParagraph("Body");
  doc.newPage();
  doc.printParagraph("Body");
  doc.endDocument();

  // Only the explicit newPage makes page 2; nothing printed in the page-end handler starts
  // another.
  ASSERT_EQ(doc.pageCount(), 2);
  EXPECT_EQ(log.entries, (QStringList{"start 1", "end 1", "start 2", "end 2"}));
  for (int p = 1; p <= 2; ++p) {
    const auto runs = runsOn(doc.page(p));
    // Per page: the body line, three header cells and four notice lines, in that order.
    ASSERT_EQ(runs.size(), 8u);
    // The header row: name at the left margin, date centred, page number flush right.
    EXPECT_EQ(runs[1].text, "Jane Doe");
    EXPECT_LT(runs[1].top, doc.topMargin());
    // Column 1 starts at the left margin 1440, and its text sits kCellPadding inside the cell.
    EXPECT_NEAR(runs[1].x, 1440 + kCellPadding, 0.01);
    // Column 2 spans 4800 to 8160, so its centre is 1440 + 3360 + 1680 = 6480.
    EXPECT_NEAR(runs[2].x + runs[2].width / 2, 1440 + 3360 + 1680, 0.01);
    EXPECT_EQ(runs[3].text, QStringLiteral("Page %1").arg(p));
    // Column 3 ends at 1440 + 3 * 3360 = 11520, and the right-aligned text stops kCellPadding
    // inside that edge.
    EXPECT_NEAR(runs[3].x + runs[3].width, 1440 + 3 * 3360 - kCellPadding, 0.01);
    // The notice lines run on below the bottom margin.
    EXPECT_EQ(runs[7].text, "Notice line 3");
    EXPECT_GT(runs[7].top + lineHeight(), limit());
  }
}

TEST_F(FlowDocumentTest, ATextBlockWrapsBetweenTheMargins) {
  doc.startDocument();
  // A right margin of 2160 leaves 12240 - 1440 - 2160 = 8640 twips of line.
  doc.setRightMargin(2160);
  const double left = doc.leftMargin();
  const double right = doc.pageWidth() - doc.rightMargin();
  doc.setCurrentX(5000);  // a text block ignores a set x
  const double top = doc.currentY();
  doc.printTextBlock(
      "Difference between VIQ and PIQ = 12 (p<.05, Freq = 21.3%). VIQ score is prorated. Letter-Number "
      "Sequencing has been substituted for Digit Span. Symbol Search has been substituted for Digit Symbol.");

  const auto runs = runsOn(doc.page(1));
  ASSERT_GE(runs.size(), 2u);
  for (size_t i = 0; i < runs.size(); ++i) {
    // Every line starts at the left margin despite the earlier setCurrentX.
    EXPECT_EQ(runs[i].x, left);
    EXPECT_LE(runs[i].x + runs[i].width, right + 0.01);
    // Lines follow one another at single spacing, with no gaps.
    EXPECT_DOUBLE_EQ(runs[i].top, top + i * lineHeight());
  }
  // The lines use the room: each next word would not have fitted.
  const auto& measurer = TextMeasurer();
  for (size_t i = 0; i + 1 < runs.size(); ++i) {
    // The first word of the following line.
    const QString nextWord = runs[i + 1].text.section(' ', 0, 0);
    // The wrap is greedy: adding the next line's first word would overflow the 8640-twip line.
    EXPECT_GT(measurer.width(FontSpec{}, runs[i].text + " " + nextWord), right - left);
  }
  // After the block, y sits below its last line and x is back at the left margin.
  EXPECT_DOUBLE_EQ(doc.currentY(), top + runs.size() * lineHeight());
  EXPECT_EQ(doc.currentX(), left);
}

TEST_F(FlowDocumentTest, ParagraphFormatPlacesTheLines) {
  doc.startDocument();
  const double left = doc.leftMargin();
  const double right = doc.pageWidth() - doc.rightMargin();

  // A set x holds for one paragraph; the next starts at the line start again.
  doc.setCurrentX(left + 4320);
  doc.printParagraph("REPORT DATE: 03/07/2024");
  doc.printParagraph("NAME: Jane Doe");
  // Centred (7), then with indents and spacing.
  doc.setAlignment(7);
  doc.printParagraph("Statistical Report");
  doc.setAlignment(3);
  doc.setLeftIndent(1440);
  doc.setFirstLineIndent(360);
  doc.setSpaceBefore(100);
  doc.setSpaceAfter(50);
  doc.printParagraph("Indented");
  doc.setLeftIndent(0);
  doc.setFirstLineIndent(0);
  doc.setSpaceBefore(0);
  doc.setSpaceAfter(0);
  // A blank paragraph is one empty line; one and a half spacing.
  const double beforeBlank = doc.currentY();
  doc.printParagraph("");
  EXPECT_DOUBLE_EQ(doc.currentY(), beforeBlank + lineHeight());
  doc.setLineSpacing(150);
  doc.printParagraph("Wide 1");
  doc.printParagraph("Wide 2");

  const auto runs = runsOn(doc.page(1));
  // Six runs for seven paragraphs: the blank paragraph moves y down a line but records no run.
  ASSERT_EQ(runs.size(), 6u);
  const double top = doc.topMargin();
  EXPECT_EQ(runs[0].x, left + 4320);
  EXPECT_EQ(runs[0].top, top);
  EXPECT_EQ(runs[1].x, left);
  EXPECT_EQ(runs[1].top, top + lineHeight());
  // Centred between 1440 and 11520, that is, around 6480.
  EXPECT_NEAR(runs[2].x + runs[2].width / 2, (left + right) / 2, 0.01);
  // The first line starts at left margin plus left indent plus first-line indent.
  EXPECT_EQ(runs[3].x, left + 1440 + 360);
  // Three lines above it (the two left-aligned paragraphs and the centred one) plus the 100-twip
  // space before.
  EXPECT_DOUBLE_EQ(runs[3].top, top + 3 * lineHeight() + 100);
  // At 150 per cent spacing, lines are 1.5 line heights apart.
  EXPECT_DOUBLE_EQ(runs[5].top - runs[4].top, 1.5 * lineHeight());
}

TEST_F(FlowDocumentTest, MeasureTextCountsBlanksAndLines) {
  doc.setFontBold(true);
  // The two trailing blanks count toward the measured width.
  const TextExtent heading = doc.measureText("Test Administered:  ");
  const TextMeasurer measurer;
  FontSpec bold;
  bold.bold = true;
  EXPECT_NEAR(heading.width, measurer.width(bold, "Test Administered:  "), 0.01);
  // Dropping the two blanks narrows the text by over 100 twips, which shows the blanks are not
  // trimmed.
  EXPECT_GT(heading.width, measurer.width(bold, "Test Administered:") + 100);
  EXPECT_NEAR(heading.height, lineHeight(), 0.01);
  // A text wider than the margins is measured as it would wrap.
  const TextExtent wide = doc.measureText(QString("word ").repeated(100).trimmed());
  // Too wide for one line, so the extent is that of the wrapped text: no wider than 12240 - 1440 -
  // 720 = 10080 twips and taller than two lines.
  EXPECT_LE(wide.width, doc.pageWidth() - doc.leftMargin() - doc.rightMargin());
  EXPECT_GT(wide.height, 2 * lineHeight());
}

TEST_F(FlowDocumentTest, TableCellEventsNumberRowsAndSetTheCellFont) {
  EventLog log(doc);
  // The viewer's handler: header rows bold, body rows not.
  log.onCell = [&](int row) { doc.setFontBold(row == 0); };
  doc.startDocument();
  // A header row alone starts a table; the next two calls append body rows to it.
  doc.addTableRows("<+3000|>+900;", "Header|X;", "", std::nullopt, std::nullopt, false);
  doc.addTableRows("<+3000|>+900;", "", "a|1;", std::nullopt, std::nullopt, true);
  doc.addTableRows("<+3000|>+900;", "", "b|2;c|3;", std::nullopt, std::nullopt, true);
  // With append false a new table starts, and its header is row 0 again.
  doc.addTableRows("<+3600|<+3240;", "Name: Jane Doe|Age: 40;", "", std::nullopt, std::nullopt, false);
  // A new table without a header: its first body row is still numbered 1.
  doc.addTableRows("<+3000|>+900;", "", "d|4;", std::nullopt, std::nullopt, false);
  // Rows of printTable are body rows too, numbered from 1.
  doc.printTable("<1000|>1000;e|5;");

  // Rows 0 to 3 for the first table, 0 for the second table's header, then 1 for each headerless
  // table.
  EXPECT_EQ(log.cells, (QStringList{"0.0", "0.1", "1.0", "1.1", "2.0", "2.1", "3.0", "3.1", "0.0", "0.1", "1.0",
                                    "1.1", "1.0", "1.1"}));
  for (const TextRun& run : runsOn(doc.page(1))) {
    // Only cells that ran with row 0 are bold, so a font set in the cell event applies to that
    // cell's run.
    const bool header = run.text == "Header" || run.text == "X" || run.text.startsWith("Name") || run.text.startsWith("Age");
    EXPECT_EQ(run.font.bold, header) << run.text.toStdString();
  }
}

TEST_F(FlowDocumentTest, ATableRowThatDoesNotFitGoesToTheNextPage) {
  EventLog log(doc);
  doc.startDocument();
  doc.setTableBorder(kBorderBodyRows);
  // Room for the first row only, so the second must go to page 2.
  doc.setCurrentY(limit() - lineHeight() - 10);
  doc.addTableRows("<+3000|>+900;", "", "first|1;second|2;", std::nullopt, std::nullopt, false);
  EXPECT_EQ(doc.pageCount(), 2);
  EXPECT_EQ(textsOn(doc.page(1)), (QStringList{"first", "1"}));
  EXPECT_EQ(textsOn(doc.page(2)), (QStringList{"second", "2"}));
  EXPECT_EQ(runsOn(doc.page(2)).front().top, doc.topMargin());
  // No "end 2", since endDocument is not called.
  EXPECT_EQ(log.entries, (QStringList{"start 1", "end 1", "start 2"}));
}

TEST_F(FlowDocumentTest, ATableBrokenByAPageWhoseEndPrintsATableGoesOnWhereItWas) {
  EventLog log(doc);
  // The page end prints a running header of its own, indented, as the report does.
  log.onPageEnd = [&] {
    doc.setLeftIndent(1);
    doc.setCurrentY(doc.topMargin() - 360);
    doc.printTable(QStringLiteral("3360|^3360|>3360;Jane Doe|03/07/2024|Page 2;"));
    doc.setLeftIndent(0);
  };
  doc.startDocument();
  doc.setTableBorder(kBorderBodyRows);
  // The body table starts at the set x. After the break its rows must keep that x, although the
  // page-end table used its own indent.
  doc.setCurrentX(2000);
  doc.setCurrentY(limit() - lineHeight() - 10);
  doc.addTableRows("<+3000|>+900;", "", "first|1;second|2;", std::nullopt, std::nullopt, false);
  doc.addTableRows("<+3000|>+900;", "", "third|3;", std::nullopt, std::nullopt, true);
  ASSERT_EQ(doc.pageCount(), 2);
  const auto first = runsOn(doc.page(1));
  std::vector<TextRun> body;
  for (const TextRun& run : runsOn(doc.page(2))) {
    if (run.text == "second" || run.text == "third") body.push_back(run);
  }
  ASSERT_EQ(body.size(), 2u);
  // Rows on page 2 keep the x of the table's first row on page 1.
  EXPECT_EQ(body[0].x, first.front().x);
  EXPECT_EQ(body[1].x, first.front().x);
  // Body rows count on through the table, whatever the header table counted.
  EXPECT_EQ(log.cells.mid(log.cells.size() - 2), (QStringList{"3.0", "3.1"}));
}

TEST_F(FlowDocumentTest, ANegativeBottomMarginLetsTextRunBelowThePageFoot) {
  doc.startDocument();
  // A negative margin puts the break limit 1000 twips below the page's foot, at 16840.
  doc.setBottomMargin(-1000);
  // One line above the foot, so both paragraphs fit above the 16840 limit.
  doc.setCurrentY(doc.pageHeight() - lineHeight());
  doc.printParagraph("below");
  doc.printParagraph("further below");
  EXPECT_EQ(doc.pageCount(), 1);
  doc.setBottomMargin(720);
  // With the margin back at 720, the current y is already past 15120, so this paragraph starts
  // page 2.
  doc.printParagraph("next page");
  EXPECT_EQ(doc.pageCount(), 2);
}

TEST_F(FlowDocumentTest, ShapesStayWhereTheyAreDrawnWithThePenAndBrushOfTheirTime) {
  doc.startDocument();
  // Each shape keeps the pen and brush that were current when it was drawn; later changes do not
  // alter it.
  doc.setPenWidth(30);
  doc.setPenStyle(kPenDotted);
  doc.drawLine(100, 200, 300, 400);
  doc.setBrushStyle(kBrushHollow);
  doc.setPenStyle(kPenSolid);
  doc.drawRectangle(900, 800, 500, 600);  // corners in any order
  doc.setBrushStyle(kBrushSolid);
  doc.setBrushColor(kLightGray);
  doc.drawCircle(1000, 1000, 100);
  const auto& items = doc.page(1).items;
  ASSERT_EQ(items.size(), 3u);
  const auto& line = std::get<LineShape>(items[0]);
  EXPECT_EQ(line.pen.style, kPenDotted);
  EXPECT_EQ(line.pen.width, 30);
  const auto& rect = std::get<RectShape>(items[1]);
  // Corners are normalised: left 500, top 600, width 900 - 500, height 800 - 600.
  EXPECT_EQ(rect.rect, QRectF(500, 600, 400, 200));
  EXPECT_EQ(rect.brush.style, kBrushHollow);
  const auto& circle = std::get<CircleShape>(items[2]);
  EXPECT_EQ(circle.brush.color, kLightGray);
  EXPECT_EQ(circle.radius, 100);
}

TEST_F(FlowDocumentTest, RefusesWorkOutsideADocumentAndUnknownCodes) {
  // Before startDocument, printing, page and drawing calls throw.
  EXPECT_THROW(doc.printParagraph("x"), DocumentError);
  EXPECT_THROW(doc.newPage(), DocumentError);
  EXPECT_THROW(doc.drawLine(0, 0, 1, 1), DocumentError);
  doc.startDocument();
  doc.endDocument();
  // After endDocument the document is closed again.
  EXPECT_THROW(doc.addTableRows("<+100;", "a;", "", std::nullopt, std::nullopt, false), DocumentError);
  EXPECT_THROW(doc.setAlignment(9), DocumentError);
  EXPECT_THROW(doc.setTableBorder(1), DocumentError);
  EXPECT_THROW(doc.setPenStyle(1), DocumentError);
  EXPECT_THROW(doc.setBrushStyle(2), DocumentError);
  EXPECT_THROW(doc.setFontSize(0), DocumentError);
  EXPECT_THROW(doc.setLineSpacing(0), DocumentError);
  EXPECT_EQ(doc.alignment(), kAlignLeft);  // a refused code changes nothing
}

TEST_F(FlowDocumentTest, PreviewPageStaysWithinThePages) {
  // No page to preview before a document exists.
  EXPECT_EQ(doc.previewPage(), 0);
  doc.startDocument();
  doc.setPreviewPage(0);  // as the report's page set-up does
  doc.newPage();
  doc.newPage();
  doc.endDocument();
  // The requested page 0 becomes the first page once pages exist.
  EXPECT_EQ(doc.previewPage(), 1);
  doc.setPreviewPage(5);
  // Clamped to the last of the three pages.
  EXPECT_EQ(doc.previewPage(), 3);
  doc.setPreviewPage(2);
  EXPECT_EQ(doc.previewPage(), 2);
}

TEST_F(FlowDocumentTest, DeviceNameAndErrorCode) {
  // Without an installed printer the PDF file device stands in, so there is
  // always a usable device.
  EXPECT_FALSE(doc.deviceName().isEmpty());
  EXPECT_EQ(doc.errorCode(), 0);
  doc.setDeviceName("No Such Printer");
  // An unknown printer name sets error code 3, and printing then throws.
  EXPECT_EQ(doc.errorCode(), 3);
  EXPECT_THROW(doc.printPages(1, 1), DocumentError);
  doc.setDeviceName(kPdfDeviceName);
  // Choosing the PDF file device clears the error code.
  EXPECT_EQ(doc.errorCode(), 0);
  doc.setDevicePort("");
  EXPECT_THROW(doc.printPages(1, 1), DocumentError);  // a PDF file needs a path
}

}  // namespace
}  // namespace printdoc
