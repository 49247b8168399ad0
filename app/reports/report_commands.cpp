/*
 * Sends the main window's Print and Copy to the report in front. gStatViewerActive picks the
 * statistical viewer's commands; otherwise Print goes to PrintReport and Copy goes to the
 * narrative window's text.
 */
#include "reports/report_commands.h"

#include <QTextEdit>

#include "navigation/screen_manager.h"
#include "program/messages.h"
#include "reports/narrative_reports.h"
#include "reports/narrative_window.h"
#include "reports/report_state.h"
#include "reports/report_windows.h"
#include "reports/statistical_viewer.h"
#include "reports/viewer_commands.h"
#include "rich_text_editor.h"

void PrintActiveReport() {
  if (gStatViewerActive) {
    // With the flag set but no viewer open, nothing happens and the narrative path is not tried.
    if (StatisticalViewer* viewer = OpenStatisticalViewer()) viewer->ReportViewerCommand(kPrintReport);
    return;
  }
  PrintReport();
}

void CopyActiveReport() {
  if (gStatViewerActive) {
    if (StatisticalViewer* viewer = OpenStatisticalViewer()) viewer->ReportViewerCommand(kCopyPage);
    return;
  }
  auto* window = qobject_cast<NarrativeReportWindow*>(Screens().findByTag(kReportWindowTag));
  if (window == nullptr) return;
  // An empty selection is answered with a hint rather than an empty copy.
  if (window->TxInterpReport->selectionLength() == 0) {
    Messages().tell(QStringLiteral("Please select text to be sent to clipboard and press the <Copy> button on the "
                                   "tool bar or use <Ctrl - C>."),
                    MessageIcon::Information);
    return;
  }
  // The copy goes through the editor's inner QTextEdit; if none is found, nothing is copied.
  if (auto* view = window->TxInterpReport->findChild<QTextEdit*>()) view->copy();
}
