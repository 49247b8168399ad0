#pragma once

class QAction;

// The main window's entries that follow the report windows: toolbar Print and
// Copy with File > Print, and toolbar Save As with File > Save As. The main
// window hands over those it has; the report windows enable them while they
// are the active window.
struct ReportEntries {
  QAction* toolbarPrint = nullptr;
  QAction* toolbarCopy = nullptr;
  QAction* menuPrint = nullptr;
  QAction* toolbarSaveAs = nullptr;
  QAction* menuSaveAs = nullptr;
};

void InstallReportEntries(const ReportEntries& entries);

// Toolbar Print, toolbar Copy and File > Print.
void EnablePrintAndCopy(bool enabled);
// Toolbar Save As and File > Save As.
void EnableSaveAs(bool enabled);
