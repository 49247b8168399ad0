/*
 * Tests RecordingDocument with a Handler that logs each event and, as report code does, calls the
 * document back from inside those events. The expected logs therefore interleave the nested setter
 * calls with the calls that raised them. The tests also check page numbering and table row
 * numbering across appends, the kept settings and y positions, the printing and key events, and
 * that bad table formats, alignments and borders throw DocumentError.
 */
#include "recording_document.h"

#include <gtest/gtest.h>

#include "document_error.h"

namespace printdoc {
namespace {

class Handler : public DocumentEvents {
 public:
  // Registers itself when constructed, so every event raised afterwards reaches this handler.
  explicit Handler(PrintDocument& doc) : doc_(doc) { doc.setEventHandler(this); }
  void pageStarted() override {
    log.append(QStringLiteral("started %1").arg(doc_.pageCount()));
    // Each page start adds a recorded setFontSize(12) right after startDocument or newPage in the
    // document's log.
    doc_.setFontSize(12);  // the report's page-start reset, recorded in sequence
  }
  void pageEnding() override { log.append(QStringLiteral("ending %1").arg(doc_.pageCount())); }
  void printingStarted() override { log.append("printing"); }
  void keyPressed(int keyCode) override { log.append(QStringLiteral("key %1").arg(keyCode)); }
  void beforeTableCell(int row, int column) override {
    log.append(QStringLiteral("cell %1.%2").arg(row).arg(column));
    // Only row 0 is bold, so the header row's two cells log setFontBold(true) twice and the body
    // row's two cells log false twice.
    doc_.setFontBold(row == 0);
  }
  QStringList log;

 private:
  PrintDocument& doc_;
};

TEST(RecordingDocument, RecordsTheCallsInOrderWithTheEventsTheyRaise) {
  RecordingDocument doc;
  Handler handler(doc);
  doc.startDocument();
  doc.setFontItalic(true);
  doc.setAlignment(3);
  doc.printParagraph("Digit Span Discrepancies");
  doc.setTableBorder(6);
  doc.addTableRows("<+3240|^+900;", "Subtest Level|Raw Score;", "", std::nullopt, std::nullopt, false);
  doc.addTableRows("<+3240|>+900;", "", "Forward|7    ;", std::nullopt, kLightGray, true);
  doc.newPage();
  doc.setPenStyle(2);
  doc.drawLine(100, 200, 300.5, 400);
  doc.drawCircle(10, 20, 100);
  doc.endDocument();

  // Each addTableRows entry comes before its setFontBold calls, because the call is noted before
  // the cell events are raised.
  EXPECT_EQ(doc.log(), (QStringList{
                           "startDocument()",
                           "setFontSize(12)",
                           "setFontItalic(true)",
                           "setAlignment(3)",
                           "printParagraph(Digit Span Discrepancies)",
                           "setTableBorder(6)",
                           "addTableRows(<+3240|^+900;, Subtest Level|Raw Score;, , none, none, false)",
                           "setFontBold(true)",
                           "setFontBold(true)",
                           "addTableRows(<+3240|>+900;, , Forward|7    ;, none, #c0c0c0, true)",
                           "setFontBold(false)",
                           "setFontBold(false)",
                           "newPage()",
                           "setFontSize(12)",
                           "setPenStyle(2)",
                           "drawLine(100, 200, 300.5, 400)",
                           "drawCircle(10, 20, 100)",
                           "endDocument()",
                       }));
  // newPage gives "ending 1" and "started 2", and endDocument gives "ending 2" without changing
  // the count.
  EXPECT_EQ(handler.log, (QStringList{"started 1", "cell 0.0", "cell 0.1", "cell 1.0", "cell 1.1", "ending 1",
                                      "started 2", "ending 2"}));
  EXPECT_EQ(doc.pageCount(), 2);
  EXPECT_EQ(doc.printedTexts(), QStringList{"Digit Span Discrepancies"});
  ASSERT_EQ(doc.callsTo("addTableRows").size(), 2u);
  EXPECT_EQ(doc.callsTo("addTableRows")[1].arguments[2], "Forward|7    ;");
}

TEST(RecordingDocument, KeepsSettingsAndPositionsAsADocumentDoes) {
  RecordingDocument doc;
  doc.setTopMargin(720);
  // A negative margin is kept as given.
  doc.setBottomMargin(-1000);
  EXPECT_EQ(doc.bottomMargin(), -1000);
  doc.startDocument();
  // startDocument puts y at the top margin and x at the left margin.
  EXPECT_EQ(doc.currentY(), 720);
  EXPECT_EQ(doc.currentX(), doc.leftMargin());
  doc.setCurrentX(5000);
  EXPECT_EQ(doc.currentX(), 5000);
  doc.printParagraph("x");
  // The paragraph dropped the explicit x of 5000 and moved y down.
  EXPECT_EQ(doc.currentX(), doc.leftMargin());
  EXPECT_GT(doc.currentY(), 720);
  doc.setCurrentY(12000);
  // Nothing breaks the page at y 12000; only newPage resets y to the top margin.
  doc.newPage();
  EXPECT_EQ(doc.currentY(), 720);
  const TextExtent extent = doc.measureText("abcd");
  EXPECT_GT(extent.width, 0);
  EXPECT_GT(extent.height, 0);
}

TEST(RecordingDocument, RaisesPrintingAndKeyEventsAndActsOutPrinterFaults) {
  RecordingDocument doc;
  Handler handler(doc);
  EXPECT_EQ(doc.errorCode(), 0);
  EXPECT_FALSE(doc.deviceName().isEmpty());
  // The error code does not stop the print calls from raising their events.
  doc.setErrorCode(3);
  EXPECT_EQ(doc.errorCode(), 3);
  doc.printPages(1, 4);
  doc.printPreviewPage();
  doc.pressKey(34);
  EXPECT_EQ(handler.log, (QStringList{"printing", "printing", "key 34"}));
  // pressKey raised its event but left no entry in the document's log.
  EXPECT_EQ(doc.log(), (QStringList{"printPages(1, 4)", "printPreviewPage()"}));
}

TEST(RecordingDocument, RefusesWhatTheRealDocumentRefuses) {
  RecordingDocument doc;
  doc.startDocument();
  // Each of these inputs must throw DocumentError, while border 6 and alignment 3 were accepted in
  // the first test.
  EXPECT_THROW(doc.addTableRows("<+x;", "a;", "", std::nullopt, std::nullopt, false), DocumentError);
  EXPECT_THROW(doc.printTable("<<100;a;"), DocumentError);
  EXPECT_THROW(doc.setAlignment(12), DocumentError);
  EXPECT_THROW(doc.setTableBorder(3), DocumentError);
}

}  // namespace
}  // namespace printdoc
