#include "print_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>

#include "document_insertion.h"
#include "document_units.h"

namespace {

// A page whose margins leave less than this for text still gets this much,
// so a careless layout cannot put every line on a page of its own.
constexpr int kMinTextTwips = 144;

void ScaleHorizontalLengths(QTextDocument& document, double factor) {
  QTextCursor cursor(&document);
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QTextBlockFormat format = block.blockFormat();
    format.setLeftMargin(format.leftMargin() * factor);
    format.setRightMargin(format.rightMargin() * factor);
    format.setTextIndent(format.textIndent() * factor);
    cursor.setPosition(block.position());
    cursor.setBlockFormat(format);
  }
}

}  // namespace

PrintLayout::PrintLayout(const QTextDocument& document, const PageLayout& page)
    : page_(page), layoutDevice_(1, 1, QImage::Format_RGB32), copy_(std::make_unique<QTextDocument>()) {
  const int dotsPerMeter = qRound(kTwipsPerInch / 0.0254);
  layoutDevice_.setDotsPerMeterX(dotsPerMeter);
  layoutDevice_.setDotsPerMeterY(dotsPerMeter);

  copy_->setDefaultFont(document.defaultFont());
  copy_->setDefaultTextOption(document.defaultTextOption());
  copy_->setDocumentMargin(0);
  QTextCursor cursor(copy_.get());
  InsertDocument(cursor, document);

  // Qt scales fonts, tab stops and vertical paragraph lengths to the layout
  // device, but takes indents as device pixels: those are made twips here.
  ScaleHorizontalLengths(*copy_, kTwipsPerInch / DocumentDpi());

  // On a device of 1440 dots per inch one device pixel is one twip.
  textWidth_ = std::max(kMinTextTwips, page.width - page.marginLeft - page.marginRight);
  textHeight_ = std::max(kMinTextTwips, page.height - page.marginTop - page.marginBottom);
  copy_->documentLayout()->setPaintDevice(&layoutDevice_);
  copy_->setPageSize(QSizeF(textWidth_, textHeight_));
}

PrintLayout::~PrintLayout() = default;

int PrintLayout::pageCount() const { return copy_->pageCount(); }

bool PrintLayout::drawPage(int page, QPainter& painter) const {
  if (!painter.isActive() || page < 1 || page > pageCount()) return false;
  const double scaleX = painter.device()->logicalDpiX() / kTwipsPerInch;
  const double scaleY = painter.device()->logicalDpiY() / kTwipsPerInch;
  const QRectF pageArea(0, (page - 1) * textHeight_, textWidth_, textHeight_);

  painter.save();
  painter.translate(page_.marginLeft * scaleX, page_.marginTop * scaleY);
  painter.scale(scaleX, scaleY);
  painter.translate(0, -pageArea.top());
  painter.setClipRect(pageArea, Qt::IntersectClip);
  painter.setPen(Qt::black);
  // Lines that only touch the page's edge belong to the page beside it.
  QRectF rest = pageArea.adjusted(0, 1, 0, -1);
  // Qt draws a paragraph from the last line above the clip, so a paragraph
  // that runs on from the page before would put that page's last line here
  // too, out of sight but in the text: its lines on this page are drawn one
  // by one, and the layout draws the rest of the page after it.
  if (const QTextBlock runOn = runOnParagraph(pageArea.top()); runOn.isValid()) {
    const QRectF box = copy_->documentLayout()->blockBoundingRect(runOn);
    const QTextLayout* lines = runOn.layout();
    for (int i = 0; i < lines->lineCount(); ++i) {
      const QTextLine line = lines->lineAt(i);
      const double top = box.top() + line.y();
      if (top >= pageArea.top() && top < pageArea.bottom()) line.draw(&painter, box.topLeft());
    }
    rest.setTop(box.bottom() + 1);
  }
  if (rest.height() > 0) {
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = rest;
    context.palette.setColor(QPalette::Text, Qt::black);
    copy_->documentLayout()->draw(&painter, context);
  }
  painter.restore();
  return true;
}

QTextBlock PrintLayout::runOnParagraph(double pageTop) const {
  for (QTextBlock block = copy_->begin(); block.isValid(); block = block.next()) {
    const QRectF box = copy_->documentLayout()->blockBoundingRect(block);
    if (box.top() < pageTop && box.bottom() > pageTop) return block;
    if (box.top() >= pageTop) break;
  }
  return {};
}
