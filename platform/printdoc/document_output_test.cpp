// A document of several pages printed to a PDF file and read back with the
// poppler tools, and the same pages rendered to images, checked pixel by pixel.

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "flow_document.h"
#include "page_renderer.h"
#include "printer_device.h"
#include "qt_test_app.h"

namespace printdoc {
namespace {

// Returns the tool's standard output. A run past 60 seconds, a crash or a non-zero exit records a
// test failure and yields an empty string, so the later checks fail instead of crashing.
QString runTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

class PageNumbers : public DocumentEvents {
 public:
  // Registering in the constructor means the handler receives every event from the first
  // startDocument on.
  explicit PageNumbers(PrintDocument& doc) : doc_(doc) { doc.setEventHandler(this); }
  void pageEnding() override {
    // With the fixture's top margin of 720, the row starts 360 twips from the top of the page
    // being finished.
    doc_.setCurrentY(doc_.topMargin() - 360);
    // Three 3360-twip columns, aligned left, centred (^) and right (>). Because this runs as the
    // page ends, pageCount() is the number of that page.
    doc_.printTable(QStringLiteral("3360|^3360|>3360;Jane Doe|Report|Page %1;").arg(doc_.pageCount()));
  }
  // Counts the calls, so a test can check that one multi-page print raises the event once.
  void printingStarted() override { ++printingStarts; }
  int printingStarts = 0;

 private:
  PrintDocument& doc_;
};

enum class Ink { White, Gray, Dark };

// A point on page 2 in twips, the ink expected there, and what names the point in failure
// messages.
struct Probe {
  double x;  // twips
  double y;
  Ink ink;
  const char* what;
};

// Page 2 holds the shapes; probes sit on them and beside them.
constexpr double kLineY = 3000;
// Each probe keeps a margin from the shape edges. The line is 60 twips thick, so 200 below it is
// blank. The circle's radius is 600, so 450 from its centre is inside and 750 is outside.
const Probe kShapeProbes[] = {
    {5000, kLineY, Ink::Dark, "on the thick line"},
    {5000, kLineY + 200, Ink::White, "below the thick line"},
    {1500, kLineY, Ink::White, "before the line's start"},
    {3000, 5000, Ink::Gray, "inside the gray rectangle"},
    {2000, 5000, Ink::Dark, "on the rectangle's left edge"},
    {1700, 5000, Ink::White, "left of the rectangle"},
    {3000, 6200, Ink::White, "below the rectangle"},
    {7000, 8000, Ink::Dark, "the circle's centre"},
    {7000 + 450, 8000, Ink::Dark, "inside the circle"},
    {7000 + 750, 8000, Ink::White, "outside the circle"},
    {7000, 8000 - 750, Ink::White, "above the circle"},
};

// Pen and brush settings stay in force until changed, so the rectangle gets a 30-twip outline and
// gray fill, and the circle gets a black fill.
void drawShapes(FlowDocument& doc) {
  doc.setPenWidth(60);
  doc.drawLine(2000, kLineY, 8000, kLineY);
  doc.setPenWidth(30);
  doc.setBrushColor(kLightGray);
  doc.setBrushStyle(kBrushSolid);
  doc.drawRectangle(2000, 4000, 4000, 6000);
  doc.setBrushColor(kBlack);
  doc.drawCircle(7000, 8000, 600);
}

Ink inkAt(const QImage& image, double x, double y, double dotsPerInch) {
  // Twips to pixels at 1440 twips per inch: at 72 dpi the point (5000, 3000) maps to pixel (250,
  // 150).
  const QPoint pixel(static_cast<int>(x * dotsPerInch / 1440), static_cast<int>(y * dotsPerInch / 1440));
  const int level = qGray(image.pixel(pixel));
  // The thresholds leave room for antialiasing: below 80 counts as ink, above 240 as paper, and
  // anything between as gray.
  if (level < 80) return Ink::Dark;
  if (level > 240) return Ink::White;
  return Ink::Gray;
}

void checkShapes(const QImage& image, double dotsPerInch) {
  // Stops before reading pixels from an image that failed to load or render.
  ASSERT_FALSE(image.isNull());
  for (const Probe& probe : kShapeProbes) {
    EXPECT_EQ(inkAt(image, probe.x, probe.y, dotsPerInch), probe.ink) << probe.what;
  }
}

class DocumentOutputTest : public ::testing::Test {
 protected:
  // Every test starts from the same three pages: a centred title and a two-part table on page 1,
  // shapes on page 2, and a closing paragraph on page 3.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    doc.setLeftMargin(1440);
    doc.setRightMargin(720);
    doc.setTopMargin(720);
    doc.setBottomMargin(720);
    doc.startDocument();
    doc.setAlignment(kAlignCentre);
    doc.printParagraph("Statistical Report Sample");
    doc.setAlignment(kAlignLeft);
    doc.setTableBorder(kBorderHeaderRow);
    // The header row uses style 6 (column lines, with rules above and below); append false starts
    // a new table.
    doc.addTableRows("<+3240|^+900|^+1800;", "Subtest Level|Raw Score|Cumulative Percentage;", "",
                     std::nullopt, std::nullopt, false);
    doc.setTableBorder(kBorderBodyRows);
    // The body row uses style 5 and append true, so it continues the header's table between the
    // same edges.
    doc.addTableRows("<+3240|>+900|>+1800;", "", "Longest Digit Span Forward*|7    |45    ;", std::nullopt,
                     std::nullopt, true);
    doc.newPage();
    drawShapes(doc);
    doc.newPage();
    doc.printParagraph("The third page closes the sample.");
    doc.endDocument();
  }

  QTemporaryDir dir;
  FlowDocument doc;
  // Members are built in declaration order, so doc already exists when its reference is taken.
  PageNumbers numbers{doc};
};

TEST_F(DocumentOutputTest, PrintsEveryPageToAPdfFileWithItsTexts) {
  const QString pdf = dir.filePath("report.pdf");
  doc.setDeviceName(kPdfDeviceName);
  doc.setDevicePort(pdf);
  doc.printPages(1, doc.pageCount());
  // Printing all three pages in one call raises printingStarted once, not once per page.
  EXPECT_EQ(numbers.printingStarts, 1);
  EXPECT_EQ(doc.errorCode(), 0);

  EXPECT_TRUE(runTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+3\\n")));
  // pdftotext separates pages with form feeds, so index p holds page p + 1.
  const QStringList pages = runTool("pdftotext", {"-layout", pdf, "-"}).split(u'\f');
  ASSERT_GE(pages.size(), 3);
  EXPECT_TRUE(pages[0].contains("Statistical Report Sample"));
  EXPECT_TRUE(pages[0].contains("Cumulative"));  // the header cell wraps in its column
  EXPECT_TRUE(pages[0].contains("Percentage"));
  EXPECT_TRUE(pages[0].contains("Longest Digit Span Forward*"));
  EXPECT_TRUE(pages[2].contains("The third page closes the sample."));
  for (int p = 0; p < 3; ++p) {
    EXPECT_TRUE(pages[p].contains(QStringLiteral("Page %1").arg(p + 1))) << pages[p].toStdString();
    EXPECT_TRUE(pages[p].contains("Jane Doe"));
  }
  // Page 2 holds only the shapes and the page-number row; the title does not repeat.
  EXPECT_FALSE(pages[1].contains("Sample"));
}

TEST_F(DocumentOutputTest, ShapesLandWhereTheyWereDrawnInThePdf) {
  const QString pdf = dir.filePath("shapes.pdf");
  doc.setDeviceName(kPdfDeviceName);
  doc.setDevicePort(pdf);
  // The range 2 to 2 prints only the shapes page.
  doc.printPages(2, 2);
  // The page range prints the shapes page alone.
  EXPECT_TRUE(runTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
  const QString prefix = dir.filePath("shapes");
  runTool("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, prefix});
  const QImage image(prefix + ".png");
  // Letter is 8.5 by 11 inches, which is 612 by 792 pixels at 72 dpi.
  EXPECT_EQ(image.size(), QSize(612, 792));  // a letter page at 72 dots per inch
  checkShapes(image, 72);
}

TEST_F(DocumentOutputTest, ShapesLandWhereTheyWereDrawnOnAnImage) {
  // Running the same probes at two resolutions checks the twip-to-pixel scaling as well as the
  // positions.
  checkShapes(renderPageImage(doc.page(2), 72), 72);
  checkShapes(renderPageImage(doc.page(2), 150), 150);
}

TEST_F(DocumentOutputTest, TheSecondPrintActionPrintsThePreviewedPage) {
  const QString pdf = dir.filePath("one.pdf");
  doc.setDeviceName(kPdfDeviceName);
  doc.setDevicePort(pdf);
  // Page 3 becomes the previewed page, the only one printPreviewPage prints.
  doc.setPreviewPage(3);
  doc.printPreviewPage();
  EXPECT_TRUE(runTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
  EXPECT_TRUE(runTool("pdftotext", {pdf, "-"}).contains("The third page closes the sample."));
}

TEST_F(DocumentOutputTest, PrintingWithPreviewOffHappensAtTheDocumentEnd) {
  const QString pdf = dir.filePath("direct.pdf");
  FlowDocument direct;
  direct.setDeviceName(kPdfDeviceName);
  direct.setDevicePort(pdf);
  // With preview off, endDocument prints every page itself, so no print call follows.
  direct.setPreviewOn(false);
  direct.startDocument();
  direct.printParagraph("Printed straight away");
  direct.endDocument();
  EXPECT_TRUE(runTool("pdftotext", {pdf, "-"}).contains("Printed straight away"));
}

}  // namespace
}  // namespace printdoc
