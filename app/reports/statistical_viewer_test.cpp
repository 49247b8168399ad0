/*
 * Checks the pure viewer helpers directly, then drives a real viewer on a fake case's statistical
 * report through its buttons, keys, wheel, print and copy. The fixture builds the report, records
 * its page count before the viewer takes ownership, and shows the viewer as a screen. Print tests
 * swap in a dialog answer through SetViewerPrintDialog that returns a PDF printer and the pages
 * chosen. TearDown puts the program's own dialog back so later tests are not affected. Message
 * checks read the fixture's prompter, which records every message told.
 */
#include "reports/statistical_viewer.h"

#include <sys/stat.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "fake_report.h"
#include "full_folder.h"
#include "flow_document.h"
#include "pdf_text.h"
#include "preview_widget.h"
#include "reports/report_commands.h"
#include "reports/viewer_commands.h"
#include "reports/viewer_print.h"
#include "statistical_report.h"
#include "testing/print_dialog_user.h"
#include "testing/report_windows_fixture.h"

namespace {

// The edges are the point here: previous from page 1 stays at 1, next from page 8 of 8 stays at 8,
// and copy and print leave page 4 alone.
TEST(ViewerCommands, PagingStaysWithinThePages) {
  const struct {
    int command;
    int page;
    int expected;
  } cases[] = {{kFirstPage, 4, 1},  {kPreviousPage, 4, 3}, {kPreviousPage, 1, 1}, {kNextPage, 4, 5},
               {kNextPage, 8, 8},   {kLastPage, 2, 8},     {kCopyPage, 4, 4},     {kPrintReport, 4, 4}};
  for (const auto& c : cases) EXPECT_EQ(PageAfterCommand(c.command, c.page, 8), c.expected) << c.command;
  EXPECT_EQ(PageNumberText(1, 1), QStringLiteral("Page 1 of 1"));
  EXPECT_EQ(PageNumberText(3, 12), QStringLiteral("Page 3 of 12"));
}

// 100 times 1.25 squared is 156.25, which rounds to 156. 300 times 1.25 cubed is about 586,
// clamped to 400. 30 times 0.64 is 19.2, raised to the floor of 25.
TEST(ViewerCommands, WheelZoomGoesByAQuarterWithinLimits) {
  EXPECT_EQ(ZoomedPercent(100, 1), 125);
  EXPECT_EQ(ZoomedPercent(100, -1), 80);
  EXPECT_EQ(ZoomedPercent(100, 2), 156);
  EXPECT_EQ(ZoomedPercent(300, 3), 400);
  EXPECT_EQ(ZoomedPercent(30, -2), 25);
}

// A viewer over the fake case's report, beside a data screen.
class StatisticalViewerTest : public ReportWindowsFixture {
 protected:
  void SetUp() override {
    ReportWindowsFixture::SetUp();
    auto doc = std::make_unique<printdoc::FlowDocument>();
    BuildStatisticalReport(*doc, fake.inputs);
    // The page count is read before the document moves into the viewer, since doc is empty
    // afterwards.
    pages = doc->pageCount();
    viewer = new StatisticalViewer(std::move(doc));
    // The constructor leaves the label empty, so it is filled here as the program does after it
    // builds a viewer.
    viewer->ReportShowPageNumber();
    Screens().showScreen(viewer);
  }
  void TearDown() override {
    // Restores the program's print dialog, which lives in a static and would otherwise leak into
    // later tests.
    SetViewerPrintDialog({});
    ReportWindowsFixture::TearDown();
  }
  QString label() const { return viewer->lblPageNum->text(); }
  QString pdf(const char* name) const { return QString::fromStdString((folder / name).string()); }

  // The print dialog answered: a PDF file as the printer, and the pages chosen.
  void answerPrintDialog(const QString& path, int from, int to, bool currentPage = false) {
    SetViewerPrintDialog([=, this](int pageCount) {
      // Records the page count the viewer offered, so a test can check the dialog was given every
      // page.
      offered = pageCount;
      ViewerPrintChoice choice;
      choice.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      choice.printer->setOutputFormat(QPrinter::PdfFormat);
      choice.printer->setOutputFileName(path);
      choice.from = from;
      choice.to = to;
      choice.currentPage = currentPage;
      return std::optional<ViewerPrintChoice>(std::move(choice));
    });
  }

  FakeReport fake;
  StatisticalViewer* viewer = nullptr;
  int pages = 0;
  int offered = 0;
};

TEST_F(StatisticalViewerTest, WhileActiveItTakesPrintAndCopy) {
  EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Statistical Report for Ann Lee"));
  EXPECT_EQ(viewer->objectName(), QStringLiteral("frmRpt"));
  EXPECT_EQ(viewer->tag(), QStringLiteral("REPORT"));
  EXPECT_EQ(entries(), (std::vector<bool>{true, true, true, false, false}));
  EXPECT_TRUE(gStatViewerActive);
  EXPECT_TRUE(gReportWindowOpen);
  EXPECT_EQ(label(), QStringLiteral("Page 1 of %1").arg(pages));

  // Queues No for any question that leaving the report screen may ask.
  prompter.answerNext(MessageAnswer::No);
  Screens().show(0);
  EXPECT_EQ(entries(), (std::vector<bool>{false, false, false, false, false}));
  EXPECT_FALSE(gStatViewerActive);
  // Switching away only deactivates the viewer: the entries go off, but the report window still
  // counts as open.
  EXPECT_TRUE(gReportWindowOpen);

  Screens().showScreen(viewer);
  EXPECT_TRUE(gStatViewerActive);
  viewer->cmdClose->click();
  EXPECT_EQ(Screens().findByTag(QStringLiteral("REPORT")), nullptr);
  EXPECT_FALSE(gStatViewerActive);
  EXPECT_FALSE(gReportWindowOpen);
  EXPECT_EQ(entries(), (std::vector<bool>{false, false, false, false, false}));
}

TEST_F(StatisticalViewerTest, ButtonsAndPageKeysPageTheReport) {
  viewer->cmdViewer(kLastPage)->click();
  EXPECT_EQ(label(), QStringLiteral("Page %1 of %1").arg(pages));
  // Page Down on the last page stays there, because PageAfterCommand clamps to the page count.
  QTest::keyClick(viewer->vp, Qt::Key_PageDown);
  EXPECT_EQ(viewer->document().previewPage(), pages);
  QTest::keyClick(viewer->vp, Qt::Key_PageUp);
  EXPECT_EQ(label(), QStringLiteral("Page %1 of %2").arg(pages - 1).arg(pages));
  viewer->cmdViewer(kFirstPage)->click();
  // This key goes to a button, so it is turned into a page key by the viewer's event filter.
  QTest::keyClick(viewer->cmdViewer(kFirstPage), Qt::Key_PageDown);
  EXPECT_EQ(label(), QStringLiteral("Page 2 of %1").arg(pages));
  viewer->cmdViewer(kPreviousPage)->click();
  viewer->cmdViewer(kPreviousPage)->click();
  EXPECT_EQ(label(), QStringLiteral("Page 1 of %1").arg(pages));
}

TEST_F(StatisticalViewerTest, PrintsTheChosenPagesOnTheDialogsPrinter) {
  const QString device = viewer->document().deviceName();
  answerPrintDialog(pdf("pages.pdf"), 2, 3);
  PrintActiveReport();
  // The dialog was offered the full page range even though only pages 2 and 3 print.
  EXPECT_EQ(offered, pages);
  const QStringList printed = PdfPageTexts(pdf("pages.pdf"));
  ASSERT_EQ(printed.size(), 2);
  EXPECT_TRUE(printed[0].contains(QStringLiteral("Page 2")));
  EXPECT_TRUE(printed[1].contains(QStringLiteral("Page 3")));
  // printingStarted produced this caption, with the page count appended after the extra space.
  EXPECT_EQ(viewer->document().progressCaption(), QStringLiteral("Now printing page %d of  %1").arg(pages));
  EXPECT_EQ(viewer->document().deviceName(), device) << "the dialog's printer serves that job only";
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(StatisticalViewerTest, TheCurrentPageChoicePrintsThePreviewedPage) {
  viewer->document().setPreviewPage(3);
  // The range 1 to pages is given as well, to show that the current-page flag takes precedence
  // over it.
  answerPrintDialog(pdf("current.pdf"), 1, pages, true);
  viewer->ReportViewerCommand(kPrintReport);
  const QStringList printed = PdfPageTexts(pdf("current.pdf"));
  ASSERT_EQ(printed.size(), 1);
  EXPECT_TRUE(printed[0].contains(QStringLiteral("Page 3")));
}

TEST_F(StatisticalViewerTest, CancellingThePrintDialogPrintsNothingAndSaysNothing) {
  // A cancelled dialog returns an empty optional: print returns early and no message is told.
  SetViewerPrintDialog([](int) { return std::optional<ViewerPrintChoice>(); });
  viewer->ReportViewerCommand(kPrintReport);
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(StatisticalViewerTest, APrinterThatFailsIsToldWithTheFileAndTheReasonAndPrintsNothing) {
  // The folder does not exist, so the PDF printer cannot open its file.
  answerPrintDialog(pdf("no/such/folder/report.pdf"), 1, pages);
  viewer->ReportViewerCommand(kPrintReport);
  // The document's error text comes first, then the viewer's own suffix.
  EXPECT_EQ(prompter.texts(), QStringList("Printing could not start on \"PDF file\" (" +
                                          pdf("no/such/folder/report.pdf") +
                                          ": No such file or directory). in cmdViewer(Print)"));
  EXPECT_EQ(prompter.asked()[0].icon, MessageIcon::Warning);
  EXPECT_EQ(PdfPageCount(pdf("no/such/folder/report.pdf")), 0);
}

TEST_F(StatisticalViewerTest, APdfOnAFullDiskIsToldAndTheEarlierFileStays) {
  FullFolder full;
  full.put("report.pdf", "an earlier report");
  answerPrintDialog(full.filePath("report.pdf"), 1, pages);
  // The printer finds the disk full partway through, and the message says the job did not finish.
  full.whileFull([&] { viewer->ReportViewerCommand(kPrintReport); });
  EXPECT_EQ(prompter.texts(), QStringList("Printing did not finish on \"PDF file\" (" +
                                          full.filePath("report.pdf") + ": " + full.reason() +
                                          "). in cmdViewer(Print)"));
  // The earlier file keeps its content, and no partial or temporary file is left beside it.
  EXPECT_EQ(full.read("report.pdf"), "an earlier report");
  EXPECT_EQ(full.entries(), QStringList("report.pdf"));
}

// The program's print dialog, printing to a PDF file onto a link that names no
// file: Save As's question, and the link itself replaced, for its owner only.
TEST_F(StatisticalViewerTest, PrintingToAFileOverALinkAsksFirstAndNeverWritesThroughIt) {
  // The link points at a file that does not exist, so writing through the link would create
  // elsewhere.pdf.
  ASSERT_TRUE(QFile::link(pdf("elsewhere.pdf"), pdf("report.pdf")));
  prompter.answerNext(MessageAnswer::Yes);
  // Runs the real print dialog and chooses printing to report.pdf.
  const PrintDialogUser user(pdf("report.pdf"));
  viewer->ReportViewerCommand(kPrintReport);
  EXPECT_TRUE(user.shown);
  EXPECT_FALSE(user.leftOpen);
  ASSERT_EQ(prompter.texts(), QStringList("report.pdf already exists.\nDo you want to replace it?"));
  EXPECT_EQ(prompter.asked()[0].title, "Print");
  // The link's target was never created, and report.pdf is now a regular file holding the whole
  // report.
  EXPECT_FALSE(QFileInfo::exists(pdf("elsewhere.pdf")));
  EXPECT_FALSE(QFileInfo(pdf("report.pdf")).isSymLink());
  EXPECT_EQ(PdfPageCount(pdf("report.pdf")), pages);
  struct stat mode {};
  ASSERT_EQ(::stat(QFile::encodeName(pdf("report.pdf")).constData(), &mode), 0);
  // Masking with 0777 keeps only the permission bits; 0600 means the owner may read and write and
  // no one else may.
  EXPECT_EQ(mode.st_mode & 0777, 0600u);
}

TEST_F(StatisticalViewerTest, CopyPutsThePageOnTheClipboard) {
  QGuiApplication::clipboard()->clear();
  CopyActiveReport();
  const QImage image = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(image.isNull());
  EXPECT_LT(image.width(), image.height()) << "a portrait page";
  // Copying leaves the previewed page, and so the label, unchanged.
  EXPECT_EQ(label(), QStringLiteral("Page 1 of %1").arg(pages));
}

TEST_F(StatisticalViewerTest, CtrlAndTheWheelZoom) {
  const auto turn = [this](Qt::KeyboardModifiers modifiers) {
    const QPointF at(50, 50);
    QWheelEvent wheel(at, viewer->vp->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewer->vp->viewport(), &wheel);
  };
  // A zoom of 0 stands for fit to width, which zoomBy converts into a percent before it scales.
  EXPECT_EQ(viewer->vp->zoomPercent(), 0) << "the page's width fits the window at first";
  turn(Qt::NoModifier);
  // Without Ctrl the filter passes the wheel on, and the zoom stays at fit to width.
  EXPECT_EQ(viewer->vp->zoomPercent(), 0);
  const double before = viewer->vp->pageRect().width();
  turn(Qt::ControlModifier);
  EXPECT_GT(viewer->vp->zoomPercent(), 0);
  // One notch of 120 scales the page width by 1.25, allowing a small margin for rounding to whole
  // percents.
  EXPECT_NEAR(viewer->vp->pageRect().width() / before, 1.25, 0.02);
}

}  // namespace
