#pragma once

#include <map>
#include <memory>

#include "navigation/data_screen.h"

class QLabel;
class QPushButton;
namespace printdoc {
class FlowDocument;
class PreviewWidget;
}  // namespace printdoc

// The statistical viewer: the built Statistical report in a print preview,
// paged by its buttons and by Page Up and Page Down, zoomed by Ctrl and the
// mouse wheel, copied and printed through the main window. It is made only
// once the report is built, and owns the report's document.
class StatisticalViewer : public DataScreen {
  Q_OBJECT

 public:
  explicit StatisticalViewer(std::unique_ptr<printdoc::FlowDocument> document);
  ~StatisticalViewer() override;

  // The viewer's commands (ViewerCommand): paging, copy of the previewed
  // page, print. Every command but print then shows the page label again.
  void ReportViewerCommand(int command);
  // "Page 3 of 12" under the preview.
  void ReportShowPageNumber();

  void activated() override;
  void deactivated() override;
  void unloaded() override;
  bool warnsOfOpenReport() const override { return false; }

  printdoc::FlowDocument& document() const { return *document_; }
  // A paging button: 7 first, 2 previous, 3 next, 6 last.
  QPushButton* cmdViewer(int command) const { return cmdViewer_.at(command); }

  printdoc::PreviewWidget* vp;
  QLabel* lblPageNum;
  QPushButton* cmdBackViewer;
  QPushButton* cmdClose;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Events;
  void print();
  void zoomBy(int notches);

  std::unique_ptr<printdoc::FlowDocument> document_;
  std::unique_ptr<Events> events_;
  std::map<int, QPushButton*> cmdViewer_;
};

// The statistical viewer when it is the open report window, else nullptr.
StatisticalViewer* OpenStatisticalViewer();
