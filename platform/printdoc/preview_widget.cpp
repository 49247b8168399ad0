/*
 * Shows one page of a FlowDocument on a grey desk in a scroll area, scaled to fit the width or to
 * a zoom percentage. The document's signals drive it: page changes reset the scroll ranges and
 * repaint, and a new preview page scrolls back to the top. Printing signals show and hide a
 * progress dialog. Keys are translated with keyCodeFor and passed back to the document's key
 * event.
 */
#include "preview_widget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QScrollBar>
#include <algorithm>

#include "key_codes.h"
#include "page_renderer.h"

namespace printdoc {
namespace {

constexpr int kDeskMargin = 12;  // pixels of desk around the page
const QColor kDeskColor(0x80, 0x80, 0x80);
const QColor kShadowColor(0x50, 0x50, 0x50);

}  // namespace

PreviewWidget::PreviewWidget(FlowDocument* document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAutoFillBackground(false);
  connect(document, &FlowDocument::pagesChanged, this, [this] {
    updateScrollBars();
    viewport()->update();
  });
  connect(document, &FlowDocument::previewPageChanged, this, [this] {
    verticalScrollBar()->setValue(0);
    viewport()->update();
  });
  connect(document, &FlowDocument::printingPage, this, &PreviewWidget::showPrintingProgress);
  connect(document, &FlowDocument::printingFinished, this, &PreviewWidget::hidePrintingProgress);
}

void PreviewWidget::setZoomPercent(int percent) {
  // Negative values become 0, which means fit to width.
  zoomPercent_ = std::max(0, percent);
  updateScrollBars();
  viewport()->update();
}

double PreviewWidget::pixelsPerTwip() const {
  if (!document_ || document_->pageWidth() <= 0) return 0;
  // Zoom is relative to the screen's logical DPI: 100% at 96 dpi gives 96 / 1440 pixels per twip,
  // making a letter page 816 pixels wide.
  if (zoomPercent_ > 0) return zoomPercent_ / 100.0 * logicalDpiX() / 1440.0;
  const double room = viewport()->width() - 2 * kDeskMargin;
  // Fit to width: the viewport less the desk on both sides, never below 1 pixel.
  return std::max(room, 1.0) / document_->pageWidth();
}

QRectF PreviewWidget::pageRect() const {
  if (!document_) return {};
  const double scale = pixelsPerTwip();
  const QSizeF size(document_->pageWidth() * scale, document_->pageHeight() * scale);
  // Centred when the page is narrower than the viewport, otherwise placed at the desk margin and
  // scrolled.
  const double left = std::max<double>(kDeskMargin, (viewport()->width() - size.width()) / 2);
  return QRectF(QPointF(left - horizontalScrollBar()->value(), kDeskMargin - verticalScrollBar()->value()), size);
}

void PreviewWidget::updateScrollBars() {
  if (!document_) return;
  const QRectF page = pageRect();
  const int fullWidth = static_cast<int>(page.width()) + 2 * kDeskMargin;
  const int fullHeight = static_cast<int>(page.height()) + 2 * kDeskMargin;
  // Each range is how far the content extends past the viewport, and 0 when it all fits.
  horizontalScrollBar()->setRange(0, std::max(0, fullWidth - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  verticalScrollBar()->setRange(0, std::max(0, fullHeight - viewport()->height()));
  verticalScrollBar()->setPageStep(viewport()->height());
  verticalScrollBar()->setSingleStep(20);
}

void PreviewWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBars();
}

void PreviewWidget::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), kDeskColor);
  if (!document_ || document_->pageCount() == 0) return;
  const QRectF page = pageRect();
  // A shadow 3 pixels down and to the right, then the white sheet over it, because renderPage
  // draws no background.
  painter.fillRect(page.translated(3, 3), kShadowColor);
  painter.fillRect(page, Qt::white);
  renderPage(document_->page(document_->previewPage()), painter, page);
}

void PreviewWidget::keyPressEvent(QKeyEvent* event) {
  const int code = keyCodeFor(event->key());
  // Every key that has a code goes to the document's key event.
  if (code != 0 && document_) document_->raiseKeyPressed(code);
  // Page Up and Page Down stop here so the scroll area does not scroll as well; other keys reach
  // the scroll area.
  if (code == kKeyPageUp || code == kKeyPageDown) {
    event->accept();
    return;
  }
  QAbstractScrollArea::keyPressEvent(event);
}

void PreviewWidget::showPrintingProgress(int page, const QString& text) {
  if (!progress_) {
    // Created on first use and then reused; it has no cancel button, and the 0 to 0 range shows a
    // busy indicator.
    progress_ = new QProgressDialog(this);
    progress_->setCancelButton(nullptr);
    progress_->setRange(0, 0);
    progress_->setMinimumDuration(0);
    progress_->setWindowModality(Qt::WindowModal);
  }
  progress_->setLabelText(text);
  progress_->show();
  // Lets the dialog paint while pages print, keeping user input out of this loop.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PreviewWidget::hidePrintingProgress() {
  if (progress_) progress_->hide();
}

}  // namespace printdoc
