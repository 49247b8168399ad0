#pragma once

#include <QImage>
#include <QTextBlock>
#include <memory>

#include "page_layout.h"

class QPainter;
class QTextDocument;

// A copy of a document laid out on the pages of a PageLayout. The layout is
// made at 1440 dots per inch, independent of any screen or printer, so the
// page count is the same whatever device the pages are later drawn on; the
// document itself is left untouched.
class PrintLayout {
 public:
  PrintLayout(const QTextDocument& document, const PageLayout& page);
  ~PrintLayout();
  PrintLayout(const PrintLayout&) = delete;
  PrintLayout& operator=(const PrintLayout&) = delete;

  int pageCount() const;

  // Draws page `page` (counted from 1) with the painter, the text area placed
  // at the page's left and top margins from the device's origin and scaled to
  // the device's resolution. False when there is no such page or the painter
  // is not active.
  bool drawPage(int page, QPainter& painter) const;

 private:
  // The paragraph that runs on from the page above `pageTop` (a document
  // position) onto the page below it; invalid when none does.
  QTextBlock runOnParagraph(double pageTop) const;

  PageLayout page_;
  QImage layoutDevice_;
  std::unique_ptr<QTextDocument> copy_;
  double textWidth_ = 0;
  double textHeight_ = 0;
};
