/*
 * Builds the narrative report window and ties it to the main window's commands and to every path
 * that closes it. The constructor makes one visible report editor, three hidden editors and the
 * Back, Close and Save As buttons. Activation and unloading switch the main window's Print, Copy
 * and Save As entries and set the two global report flags. The report document's modified flag is
 * the only record of unsaved work: markUnchanged clears it, and offerToSave reads it, both through
 * queryUnload and through the Close button. NarrativeWindow keeps a single instance by reusing the
 * screen already loaded under the report tag.
 */
#include "reports/narrative_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include "navigation/screen_manager.h"
#include "program/messages.h"
#include "program/product.h"
#include "reports/narrative_reports.h"
#include "reports/report_entries.h"
#include "reports/report_state.h"
#include "reports/report_windows.h"
#include "screens/history/history_look.h"
#include "rich_text_editor.h"

// The screen number and tag register the window with the screen manager, and the tag is how
// NarrativeWindow and the tests find it.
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
  // Back is visible only if ReportBackAvailable is true when the window is built; nothing in this
  // file updates it later.
  cmdBackViewer->setVisible(ReportBackAvailable());
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdExport = new QPushButton(QStringLiteral("&Save As"), this);
  cmdExport->setObjectName(QStringLiteral("cmdExport"));
  // The button stays disabled and hidden because the main window's Save As entries do this work.
  cmdExport->setEnabled(false);
  cmdExport->hide();

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdBackViewer);
  buttons->addStretch();
  buttons->addWidget(cmdExport);
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TxInterpReport, 1);
  // The hidden editors are still children in the layout, but a hidden widget takes up no space.
  for (RichTextEditor* hidden : {TxDataReader, TxHeader, TxFooter}) layout->addWidget(hidden);
  layout->addLayout(buttons);

  connect(cmdBackViewer, &QPushButton::clicked, this, [] { ReportBack(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] {
    // Close first goes through queryUnload, so a changed report that is cancelled, or whose Save
    // As fails, stays loaded.
    if (queryUnload()) Screens().unload(this);
  });
}

void NarrativeReportWindow::setReportTitle(const QString& title) {
  setCaptionTitle(title);
  // refreshCaption makes the new start show straight away rather than at the next activation.
  refreshCaption();
}

void NarrativeReportWindow::activated() {
  EnablePrintAndCopy(true);
  EnableSaveAs(true);
  gStatViewerActive = false;
  // Only unloaded() clears gReportWindowOpen, and deactivation leaves it set. So the flag means
  // the window is loaded, not that it is in front.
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

// QTextDocument clears the modified flag when undo reaches the state marked unmodified, so undoing
// every edit counts as unchanged.
bool NarrativeReportWindow::holdsUnsavedWork() const { return TxInterpReport->document()->isModified(); }

bool NarrativeReportWindow::queryUnload() { return offerToSave(); }

void NarrativeReportWindow::markUnchanged() { TxInterpReport->document()->setModified(false); }

// An unchanged report may close without a question. The sentence embeds the caption, so "ZANT
// Report for Ann Lee" gives "The ZANT Report for Ann Lee has been changed…". With no reason, Save
// As is the default answer; with a reason, Cancel is the default and the product name is the
// title.
bool NarrativeReportWindow::offerToSave(const QString& reason) {
  if (!holdsUnsavedWork()) return true;
  const QString changed =
      QStringLiteral("The %1 has been changed since it was built or last saved.").arg(windowTitle());
  const Message question =
      reason.isEmpty()
          ? Message{.text = changed + QStringLiteral("\n\nDo you want to save it before it closes?"),
                    .icon = MessageIcon::Warning,
                    .buttons = MessageButtons::SaveAsDiscardCancel,
                    .defaultAnswer = MessageAnswer::SaveAs}
          : Message{.text = reason + QStringLiteral("\n\n") + changed +
                            QStringLiteral(" Would you like to close the Report Window now? Save As saves the report "
                                           "first, Discard closes it without the changes, Cancel leaves it open."),
                    .icon = MessageIcon::Warning,
                    .buttons = MessageButtons::SaveAsDiscardCancel,
                    .defaultAnswer = MessageAnswer::Cancel,
                    .title = kProductName};
  switch (Messages().ask(question)) {
    // Returning ExportReport's result lets only a written file allow the close; a cancelled or
    // failed save keeps the window open.
    case MessageAnswer::SaveAs: return ExportReport();
    case MessageAnswer::Discard: return true;
    // Cancel, and any other answer, keeps the window.
    default: return false;
  }
}

NarrativeReportWindow* NarrativeWindow() {
  // At most one narrative window exists: an open one is reused, with its text and caption
  // unchanged.
  if (auto* open = qobject_cast<NarrativeReportWindow*>(Screens().findByTag(kReportWindowTag))) return open;
  auto* window = new NarrativeReportWindow;
  // The new window is loaded but not shown, so a report can be written into it first.
  Screens().loadScreen(window);
  return window;
}

void ShowNarrativeWindow() { Screens().showScreen(NarrativeWindow()); }
