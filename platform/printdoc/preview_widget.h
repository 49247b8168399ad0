#pragma once

#include <QAbstractScrollArea>
#include <QPointer>

#include "flow_document.h"

class QProgressDialog;

namespace printdoc {

// Shows a FlowDocument's previewed page on a gray desk, scrolled when it is
// taller than the window. Paging is the document's: the widget follows its
// previewed page. Keys pressed here go to the document's key event (Page Up
// and Page Down only there, so that the report pages; other keys also scroll).
// While the document prints, a progress window shows its progress caption.
class PreviewWidget : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit PreviewWidget(FlowDocument* document, QWidget* parent = nullptr);

  // 0 fits the page's width into the window (the start); otherwise the percent
  // of the page's printed size.
  void setZoomPercent(int percent);
  int zoomPercent() const { return zoomPercent_; }

  // Where the page shows, in viewport pixels.
  QRectF pageRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  double pixelsPerTwip() const;
  void updateScrollBars();
  void showPrintingProgress(int page, const QString& text);
  void hidePrintingProgress();

  QPointer<FlowDocument> document_;
  int zoomPercent_ = 0;
  QProgressDialog* progress_ = nullptr;
};

}  // namespace printdoc
