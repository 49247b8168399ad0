/*
 * Tests PreviewWidget against a real FlowDocument whose fixture draws one black block on each of
 * two pages. The drawing tests grab the viewport as an image and sample pixels found by mapping
 * twips through pageRect. The key tests send Qt key presses and compare the codes the document's
 * key event reports. The clipboard test checks the size of the copied page image and where its ink
 * is.
 */
#include "preview_widget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "key_codes.h"
#include "qt_test_app.h"

namespace printdoc {
namespace {

// Keeps every reported key code in arrival order, so a test can compare the whole sequence at
// once.
class KeyLog : public DocumentEvents {
 public:
  void keyPressed(int keyCode) override { keys.push_back(keyCode); }
  std::vector<int> keys;
};

class PreviewWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.setEventHandler(&keys);
    doc.startDocument();
    // Page 1 has a black block at its top left, page 2 at its bottom right.
    doc.setBrushColor(kBlack);
    // Covers 1 to 3 inches from the top left corner, so its centre is at 2880, 2880; page 2's
    // block spans 7200 to 10080 across and 10080 to 12960 down, so its centre is at 8640, 11520.
    doc.drawRectangle(1440, 1440, 4320, 4320);
    doc.newPage();
    doc.drawRectangle(7200, 10080, 10080, 12960);
    doc.endDocument();
  }

  // Whether the preview shows ink at a page position given in twips.
  bool inkAt(PreviewWidget& preview, double x, double y) {
    const QImage shot = preview.viewport()->grab().toImage();
    const QRectF page = preview.pageRect();
    // Viewport pixels per twip. For example, a page drawn 480 pixels wide for 12240 twips gives
    // about 0.039, which puts 2880 twips about 113 pixels in from the page's left edge.
    const double scale = page.width() / doc.pageWidth();
    const QPoint pixel(static_cast<int>(page.left() + x * scale), static_cast<int>(page.top() + y * scale));
    // A gray level below 80 counts as ink; paper and desk pixels are expected to be lighter than
    // that.
    return qGray(shot.pixel(pixel)) < 80;
  }

  KeyLog keys;
  FlowDocument doc;
};

TEST_F(PreviewWidgetTest, ShowsThePreviewedPageAndFollowsPaging) {
  PreviewWidget preview(&doc);
  preview.resize(500, 1200);
  preview.show();
  EXPECT_TRUE(inkAt(preview, 2880, 2880));
  EXPECT_FALSE(inkAt(preview, 8640, 11520));
  doc.setPreviewPage(2);
  EXPECT_FALSE(inkAt(preview, 2880, 2880));
  EXPECT_TRUE(inkAt(preview, 8640, 11520));
  // The page fits the window's width.
  EXPECT_LE(preview.pageRect().width(), preview.viewport()->width());
  // Rules out a page that fits only because it is drawn very small.
  EXPECT_GT(preview.pageRect().width(), preview.viewport()->width() / 2);
}

TEST_F(PreviewWidgetTest, KeysGoToTheDocumentWithTheirKeyCodes) {
  PreviewWidget preview(&doc);
  preview.resize(400, 300);  // the page is taller than the window
  preview.show();
  // Read after show, so any scrolling done when the window first appears is not counted.
  const int scrolled = preview.verticalScrollBar()->value();
  for (int key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_A}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&preview, &press);
  }
  // Home and A arrive as 36 and 65; Page Down and Page Up keep their key_codes.h values.
  EXPECT_EQ(keys.keys, (std::vector<int>{kKeyPageDown, kKeyPageUp, 36, 65}));
  // Page Down is the report's paging key: the page does not scroll.
  EXPECT_EQ(preview.verticalScrollBar()->value(), scrolled);
}

TEST_F(PreviewWidgetTest, KeyCodesOfTheKeys) {
  const std::pair<int, int> kCodes[] = {{Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_Return, 13},
                                        {Qt::Key_Escape, 27}, {Qt::Key_Down, 40},     {Qt::Key_7, 55},
                                        {Qt::Key_Z, 90},      {Qt::Key_F1, 112},      {Qt::Key_Shift, 0}};
  // Shift maps to 0, so a modifier key alone yields no key code.
  for (const auto& [key, code] : kCodes) EXPECT_EQ(keyCodeFor(key), code) << key;
}

TEST_F(PreviewWidgetTest, CopyPutsThePreviewedPageOnTheClipboard) {
  doc.setPreviewPage(2);
  doc.copyPreviewPage();
  const QImage image = QGuiApplication::clipboard()->image();
  const double dpi = FlowDocument::kClipboardDotsPerInch;
  // A page of 8.5 by 11 inches at the clipboard resolution.
  ASSERT_EQ(image.size(), QSize(qRound(8.5 * dpi), qRound(11 * dpi)));
  // Twips become image pixels through dpi / 1440; at 96 dpi, 8640 twips gives 576 pixels.
  EXPECT_LT(qGray(image.pixel(static_cast<int>(8640 * dpi / 1440), static_cast<int>(11520 * dpi / 1440))), 80);
  // A value above 240 means white paper, which shows that page 1's block is not in the copied
  // image.
  EXPECT_GT(qGray(image.pixel(static_cast<int>(2880 * dpi / 1440), static_cast<int>(2880 * dpi / 1440))), 240);
}

}  // namespace
}  // namespace printdoc
