#include "print_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "chart_row.h"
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

bool IsChartRow(const QTextBlock& block) { return IsChartRow(block.blockFormat()); }

// Wrapped, a chart row's last column would stand alone on a line inside the chart.
void KeepChartRowsOnOneLine(QTextDocument& document) {
  QTextCursor cursor(&document);
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (!IsChartRow(block)) continue;
    QTextBlockFormat format = block.blockFormat();
    format.setNonBreakableLines(true);
    cursor.setPosition(block.position());
    cursor.setBlockFormat(format);
  }
}

// A line that would run past `right` (the paper's edge) would lose its end:
// such a paragraph wraps after all, even when it is a chart row.
void WrapLinesPast(QTextDocument& document, double right) {
  QTextCursor cursor(&document);
  const QAbstractTextDocumentLayout* layout = document.documentLayout();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QTextBlockFormat format = block.blockFormat();
    if (!format.nonBreakableLines()) continue;
    layout->blockBoundingRect(block);  // lays the paragraph out
    const QTextLayout* lines = block.layout();
    double end = 0;
    for (int i = 0; i < lines->lineCount(); ++i) {
      end = std::max(end, lines->position().x() + lines->lineAt(i).x() + lines->lineAt(i).naturalTextWidth());
    }
    if (end <= right) continue;
    format.setNonBreakableLines(false);
    cursor.setPosition(block.position());
    cursor.setBlockFormat(format);
    document.markContentsDirty(block.position(), document.characterCount() - block.position());
  }
}

// A chart (consecutive chart rows) that would be split between two pages
// starts a page instead, unless it is longer than a page.
void KeepChartsOnOnePage(QTextDocument& document, double pageHeight) {
  QTextCursor cursor(&document);
  const QAbstractTextDocumentLayout* layout = document.documentLayout();
  QTextBlock first = document.begin();
  while (first.isValid()) {
    QTextBlock last = first;
    while (IsChartRow(first) && last.next().isValid() && IsChartRow(last.next())) last = last.next();
    if (last != first) {
      const double top = layout->blockBoundingRect(first).top();
      const double bottom = layout->blockBoundingRect(last).bottom();
      const bool split = std::floor(top / pageHeight) != std::floor((bottom - 1) / pageHeight);
      if (split && bottom - top <= pageHeight) {
        QTextBlockFormat format = first.blockFormat();
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        cursor.setPosition(first.position());
        cursor.setBlockFormat(format);
        // Qt redoes only part of the layout after a page break; what follows moves too.
        document.markContentsDirty(first.position(), document.characterCount() - first.position());
      }
    }
    first = last.next();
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
  KeepChartRowsOnOneLine(*copy_);

  // On a device of 1440 dots per inch one device pixel is one twip.
  textWidth_ = std::max(kMinTextTwips, page.width - page.marginLeft - page.marginRight);
  textHeight_ = std::max(kMinTextTwips, page.height - page.marginTop - page.marginBottom);
  copy_->documentLayout()->setPaintDevice(&layoutDevice_);
  copy_->setPageSize(QSizeF(textWidth_, textHeight_));
  WrapLinesPast(*copy_, textWidth_ + page.marginRight);
  KeepChartsOnOnePage(*copy_, textHeight_);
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
  // A chart row too long for the text area runs on into the right margin.
  painter.setClipRect(pageArea.adjusted(-page_.marginLeft, 0, page_.marginRight, 0), Qt::IntersectClip);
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
