/*
 * Shows a built statistical report in a print preview and routes the viewer's commands to its
 * document. The constructor hooks an Events object into the document, builds the preview with its
 * paging, Back and Close buttons, and filters wheel and key events from the viewport and buttons.
 * Paging goes through PageAfterCommand and ends in ReportShowPageNumber. Printing asks the dialog
 * from ViewerPrintDialogInUse and prints on that dialog's printer. activated, deactivated and
 * unloaded keep the print and copy entries and the two report globals in step with the screen.
 */
#include "reports/statistical_viewer.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "document_error.h"
#include "flow_document.h"
#include "key_codes.h"
#include "navigation/screen_manager.h"
#include "preview_widget.h"
#include "program/messages.h"
#include "reports/report_entries.h"
#include "reports/report_state.h"
#include "reports/report_windows.h"
#include "screens/history/history_look.h"
#include "reports/viewer_commands.h"
#include "reports/viewer_print.h"

using namespace printdoc;

// The document's events while the viewer shows it: Page Up and Page Down page
// the report, and a print job names the page count in its progress window.
class StatisticalViewer::Events : public DocumentEvents {
 public:
  explicit Events(StatisticalViewer& viewer) : viewer_(viewer) {}

  void keyPressed(int keyCode) override {
    if (keyCode == kKeyPageUp) viewer_.ReportViewerCommand(kPreviousPage);
    if (keyCode == kKeyPageDown) viewer_.ReportViewerCommand(kNextPage);
  }

  void printingStarted() override {
    FlowDocument& doc = viewer_.document();
    doc.setProgressCaption(QStringLiteral("Now printing page %d of ") + u' ' + QString::number(doc.pageCount()));
  }

 private:
  StatisticalViewer& viewer_;
};

StatisticalViewer::StatisticalViewer(std::unique_ptr<FlowDocument> document)
    : DataScreen(kReportScreenNumber, kReportWindowTag, QStringLiteral("Statistical Report")),
      document_(std::move(document)),
      events_(std::make_unique<Events>(*this)) {
  setObjectName(QStringLiteral("frmRpt"));
  PaintHistoryBack(this);
  document_->setEventHandler(events_.get());

  vp = new PreviewWidget(document_.get(), this);
  vp->setObjectName(QStringLiteral("vp"));
  // The scroll area's wheel events arrive at its viewport, so the filter watches the viewport
  // rather than vp itself.
  vp->viewport()->installEventFilter(this);
  lblPageNum = new QLabel(this);
  lblPageNum->setObjectName(QStringLiteral("lblPageNum"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lblPageNum);
  buttons->addStretch();
  // Each command number is both the key in cmdViewer_ and the suffix of the button's object name,
  // such as cmdViewer(6) for the last page.
  const std::pair<int, const char*> paging[] = {
      {kFirstPage, "<|"}, {kPreviousPage, "<"}, {kNextPage, ">"}, {kLastPage, "|>"}};
  for (const auto& [command, text] : paging) {
    auto* button = new QPushButton(QLatin1String(text), this);
    button->setObjectName(QStringLiteral("cmdViewer(%1)").arg(command));
    button->installEventFilter(this);
    // The structured binding is copied with an init-capture, since structured bindings cannot be
    // captured directly before C++20.
    connect(button, &QPushButton::clicked, this, [this, command = command] { ReportViewerCommand(command); });
    buttons->addWidget(button);
    cmdViewer_[command] = button;
  }
  buttons->addStretch();
  cmdBackViewer = new QPushButton(QStringLiteral("<-- &Back"), this);
  cmdBackViewer->setObjectName(QStringLiteral("cmdBackViewer"));
  // Back is shown only if ReportBackAvailable holds when the viewer is built; nothing here checks
  // it again.
  cmdBackViewer->setVisible(ReportBackAvailable());
  cmdBackViewer->installEventFilter(this);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  buttons->addWidget(cmdBackViewer);
  buttons->addWidget(cmdClose);
  connect(cmdBackViewer, &QPushButton::clicked, this, [] { ReportBack(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { Screens().unload(this); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(vp, 1);
  layout->addLayout(buttons);
}

// events_ is declared after document_ and so is destroyed first; clearing the handler keeps the
// document from pointing at a destroyed Events.
StatisticalViewer::~StatisticalViewer() { document_->setEventHandler(nullptr); }

void StatisticalViewer::ReportViewerCommand(int command) {
  FlowDocument& doc = *document_;
  switch (command) {
    // Print returns at once: it leaves the page as it is and so skips the label update.
    case kPrintReport: print(); return;
    case kCopyPage:
      try {
        doc.copyPreviewPage();
      } catch (const DocumentError& error) {
        Messages().tell(error.description(), MessageIcon::Warning);
      }
      break;
    // Unknown command numbers also pass through PageAfterCommand, which keeps the page unchanged.
    default: doc.setPreviewPage(PageAfterCommand(command, doc.previewPage(), doc.pageCount())); break;
  }
  ReportShowPageNumber();
}

void StatisticalViewer::ReportShowPageNumber() {
  lblPageNum->setText(PageNumberText(document_->previewPage(), document_->pageCount()));
}

void StatisticalViewer::print() {
  // The dialog's printer serves this job only: the report's own device stays as it is.
  std::optional<ViewerPrintChoice> choice = ViewerPrintDialogInUse()(document_->pageCount());
  if (!choice) return;
  // The current-page choice ignores from and to: with page 4 previewed, pages 4 to 4 print.
  const int from = choice->currentPage ? document_->previewPage() : choice->from;
  const int to = choice->currentPage ? document_->previewPage() : choice->to;
  try {
    document_->printTo(*choice->printer, from, to);
  } catch (const DocumentError& error) {
    Messages().tell(error.description() + QStringLiteral(" in cmdViewer(Print)"), MessageIcon::Warning);
  }
}

void StatisticalViewer::zoomBy(int notches) {
  const QRectF page = vp->pageRect();
  // The page's width at 100 percent in screen pixels: the document's width divided by 1440, times
  // the screen's logical dots per inch.
  const double actualSize = document_->pageWidth() / 1440.0 * vp->logicalDpiX();
  // A zoom of 0 means fit to width, so the current percent is read from the page as shown: 600
  // pixels shown out of 816 gives about 73.5, and one notch up then sets 92.
  const double current = vp->zoomPercent() > 0 ? vp->zoomPercent() : page.width() / actualSize * 100;
  vp->setZoomPercent(ZoomedPercent(current, notches));
}

bool StatisticalViewer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == vp->viewport() && event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() & Qt::ControlModifier) {
      // One standard notch is 120. Integer division drops smaller deltas, yet the event is still
      // consumed, so the preview never scrolls while Ctrl is held.
      const int notches = wheel->angleDelta().y() / 120;
      if (notches != 0) zoomBy(notches);
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress && watched != vp) {
    // Page Up and Page Down page the report from the paging buttons and Back too.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
      // The key is raised on the document as its own key code and then consumed, so a button's key
      // press reaches the same paging as Events::keyPressed.
      document_->raiseKeyPressed(keyCodeFor(key));
      return true;
    }
  }
  return DataScreen::eventFilter(watched, event);
}

void StatisticalViewer::activated() {
  EnablePrintAndCopy(true);
  gStatViewerActive = true;
  // The report window stays flagged as open until the viewer is unloaded; deactivated clears only
  // the active flag.
  gReportWindowOpen = true;
}

void StatisticalViewer::deactivated() {
  EnablePrintAndCopy(false);
  gStatViewerActive = false;
}

void StatisticalViewer::unloaded() {
  EnablePrintAndCopy(false);
  gStatViewerActive = false;
  gReportWindowOpen = false;
}

StatisticalViewer* OpenStatisticalViewer() {
  // Returns nullptr when no screen carries the report tag, or when that screen is not a
  // StatisticalViewer.
  return qobject_cast<StatisticalViewer*>(Screens().findByTag(kReportWindowTag));
}
