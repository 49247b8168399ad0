/*
 * Closes report windows and warns while one is open. CloseReportWindows unloads every screen
 * tagged kReportWindowTag and clears gReportWindowOpen. ReportWindowOpenWarning beeps and builds
 * its text from the kind. A narrative window with unsaved work asks its own question; otherwise a
 * Yes/No question is asked, with No as the default. Either way, agreeing closes the windows.
 */
#include "reports/report_window_warning.h"

#include <QApplication>

#include "navigation/data_screen.h"
#include "navigation/screen_manager.h"
#include "program/messages.h"
#include "program/product.h"
#include "reports/narrative_window.h"
#include "reports/report_state.h"
#include "reports/report_windows.h"

void CloseReportWindows() {
  while (DataScreen* window = Screens().findByTag(kReportWindowTag)) Screens().unload(window);
  gReportWindowOpen = false;
}

void ReportWindowOpenWarning(int kind) {
  // When no report window is open, there is no beep and no question.
  if (!gReportWindowOpen) return;
  QApplication::beep();
  // Any kind other than 1 gets the options wording.
  const QString changes = kind == 1 ? QStringLiteral("Changes to data on this screen ")
                                    : QStringLiteral("Changes to the options for the current client ");
  const QString warning = QStringLiteral("The Report Window is open. ") + changes +
                          QStringLiteral("will not be reflected in your report unless you generate the report again.");
  // An edited report: one question that also offers to save it.
  if (auto* narrative = qobject_cast<NarrativeReportWindow*>(Screens().findByTag(kReportWindowTag));
      narrative != nullptr && narrative->holdsUnsavedWork()) {
    // The narrative window's answer decides; the plain question is not asked after it, whatever
    // the answer.
    if (narrative->offerToSave(warning)) CloseReportWindows();
    return;
  }
  const QString text = warning + QStringLiteral("\n\nWould you like to close the Report Window now?");
  if (Messages().confirm(text, MessageIcon::Information, MessageAnswer::No, kProductName)) CloseReportWindows();
}
