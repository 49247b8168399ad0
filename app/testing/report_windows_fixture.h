#pragma once

#include <QAction>

#include <vector>

#include "reports/display_report.h"
#include "reports/report_entries.h"
#include "reports/report_state.h"
#include "reports/report_window_warning.h"
#include "testing/logging_screen.h"
#include "testing/program_fixture.h"

// Report windows beside data screen 0 of the client Ann Lee, with the main
// window's entries that the report windows switch, the open-report warning
// hooked in as the main window hooks it, and no report builders.
class ReportWindowsFixture : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    ScreenManager& manager = makeScreens();
    manager.registerScreen(0, [this] { return new LoggingScreen(0, QStringLiteral("DEMOG"), &log); });
    manager.setOpenReportWarning([] { ReportWindowOpenWarning(1); });
    for (QAction* action : {&print, &copy, &menuPrint, &saveAs, &menuSaveAs}) action->setEnabled(false);
    InstallReportEntries({&print, &copy, &menuPrint, &saveAs, &menuSaveAs});
    area->resize(900, 700);
    area->show();
    QApplication::setActiveWindow(area.get());
    K32(SetCaseFirstName)("Ann");
    K32(SetCaseLastName)("Lee");
    ForgetReportBuilders();
    manager.show(0);
  }
  void TearDown() override {
    // A hook set for a modal window that never came runs now, with nothing to act on,
    // instead of acting on a later test's window with this test gone.
    QCoreApplication::processEvents();
    InstallReportEntries({});
    ForgetReportBuilders();
    gStatViewerActive = false;
    gReportWindowOpen = false;
    ProgramFixture::TearDown();
  }

  // Which entries are enabled: toolbar Print, Copy, File > Print, toolbar Save As, File > Save As.
  std::vector<bool> entries() const {
    return {print.isEnabled(), copy.isEnabled(), menuPrint.isEnabled(), saveAs.isEnabled(), menuSaveAs.isEnabled()};
  }

  QStringList log;
  QAction print, copy, menuPrint, saveAs, menuSaveAs;
};
