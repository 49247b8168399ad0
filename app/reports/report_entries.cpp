/*
 * Keeps the main window's report entries in one function-local record, written by
 * InstallReportEntries and read by EnablePrintAndCopy and EnableSaveAs. Each action is held by a
 * QPointer, so an action deleted after installation reads as null and is skipped. Until the
 * entries are installed, both enable calls do nothing.
 */
#include "reports/report_entries.h"

#include <QAction>
#include <QPointer>

namespace {

struct Installed {
  // A QPointer clears itself when its QAction is destroyed.
  QPointer<QAction> toolbarPrint, toolbarCopy, menuPrint, toolbarSaveAs, menuSaveAs;
};

Installed& Entries() {
  // Built on the first call and kept for the rest of the run.
  static Installed entries;
  return entries;
}

void Enable(QAction* action, bool enabled) {
  // A null action was either never handed over or has been deleted since.
  if (action != nullptr) action->setEnabled(enabled);
}

}  // namespace

void InstallReportEntries(const ReportEntries& entries) {
  // Every field is replaced, so an entry left null in the argument also clears any action
  // installed before it.
  Entries() = {entries.toolbarPrint, entries.toolbarCopy, entries.menuPrint, entries.toolbarSaveAs,
               entries.menuSaveAs};
}

void EnablePrintAndCopy(bool enabled) {
  Enable(Entries().toolbarPrint, enabled);
  Enable(Entries().toolbarCopy, enabled);
  Enable(Entries().menuPrint, enabled);
}

void EnableSaveAs(bool enabled) {
  Enable(Entries().toolbarSaveAs, enabled);
  Enable(Entries().menuSaveAs, enabled);
}
