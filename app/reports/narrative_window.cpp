#include "reports/narrative_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "navigation/screen_manager.h"
#include "reports/report_entries.h"
#include "reports/report_state.h"
#include "reports/report_windows.h"
#include "screens/history/history_look.h"
#include "rich_text_editor.h"

NarrativeReportWindow::NarrativeReportWindow()
    : DataScreen(kReportScreenNumber, kReportWindowTag, QStringLiteral("Interpretive Report")) {
  setObjectName(QStringLiteral("frmInterpReport"));
  PaintHistoryBack(this);

  TxInterpReport = new RichTextEditor(this);
  TxInterpReport->setObjectName(QStringLiteral("TxInterpReport"));
  TxDataReader = new RichTextEditor(this);
  TxDataReader->setObjectName(QStringLiteral("TxDataReader"));
  TxHeader = new RichTextEditor(this);
  TxHeader->setObjectName(QStringLiteral("TxHeader"));
  TxFooter = new RichTextEditor(this);
  TxFooter->setObjectName(QStringLiteral("TxFooter"));
  // Only the report shows; the others hold texts for building and printing it.
  for (RichTextEditor* hidden : {TxDataReader, TxHeader, TxFooter}) hidden->hide();

  cmdBackViewer = new QPushButton(QStringLiteral("<-- &Back"), this);
  cmdBackViewer->setObjectName(QStringLiteral("cmdBackViewer"));
  cmdBackViewer->setVisible(ReportBackAvailable());
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdExport = new QPushButton(QStringLiteral("&Save As"), this);
  cmdExport->setObjectName(QStringLiteral("cmdExport"));
  cmdExport->setEnabled(false);
  cmdExport->hide();

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdBackViewer);
  buttons->addStretch();
  buttons->addWidget(cmdExport);
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TxInterpReport, 1);
  for (RichTextEditor* hidden : {TxDataReader, TxHeader, TxFooter}) layout->addWidget(hidden);
  layout->addLayout(buttons);

  connect(cmdBackViewer, &QPushButton::clicked, this, [] { ReportBack(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { Screens().unload(this); });
}

void NarrativeReportWindow::setReportTitle(const QString& title) {
  setCaptionTitle(title);
  refreshCaption();
}

void NarrativeReportWindow::activated() {
  EnablePrintAndCopy(true);
  EnableSaveAs(true);
  gStatViewerActive = false;
  gReportWindowOpen = true;
}

void NarrativeReportWindow::deactivated() {
  EnablePrintAndCopy(false);
  EnableSaveAs(false);
  gStatViewerActive = false;
}

void NarrativeReportWindow::unloaded() {
  EnablePrintAndCopy(false);
  EnableSaveAs(false);
  gStatViewerActive = false;
  gReportWindowOpen = false;
}

NarrativeReportWindow* NarrativeWindow() {
  if (auto* open = qobject_cast<NarrativeReportWindow*>(Screens().findByTag(kReportWindowTag))) return open;
  auto* window = new NarrativeReportWindow;
  Screens().loadScreen(window);
  return window;
}

void ShowNarrativeWindow() { Screens().showScreen(NarrativeWindow()); }
