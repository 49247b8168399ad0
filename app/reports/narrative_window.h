#pragma once

#include "navigation/data_screen.h"
#include "report_codes.h"

class QPushButton;
class RichTextEditor;

// The narrative report window: the editor that a narrative report is written
// into, a hidden reader editor that paragraphs pass through, the header and
// footer editors of its printed pages, and Back, Close and Save As. While it is
// the active window, the main window's Print, Copy and Save As act on it.
class NarrativeReportWindow : public DataScreen {
  Q_OBJECT

 public:
  NarrativeReportWindow();

  // The caption's start while the window is active ("ZANT Report" gives
  // "ZANT Report for " and the client's full name).
  void setReportTitle(const QString& title);

  void activated() override;
  void deactivated() override;
  void unloaded() override;
  bool warnsOfOpenReport() const override { return false; }

  // The report's text was changed since it was built or last saved.
  bool holdsUnsavedWork() const override;
  // A changed report asks first (offerToSave); an unchanged one closes at once.
  bool queryUnload() override;
  // After the build and after a successful Save As: the report as it stands
  // is the one built or saved, and closing it loses nothing.
  void markUnchanged();
  // Asks whether to save the changed report before the window closes: Save
  // As saves it first, Discard lets it close without the changes, Cancel
  // keeps it. `reason`, when given, stands before the question and the window
  // stays open by default. True when the window may close: the report is
  // unchanged, saved or discarded. A failed or cancelled Save As keeps it.
  bool offerToSave(const QString& reason = {});

  // The code of the report the window holds; Save As names its file by it.
  ReportCode reportCode = kNoReport;

  RichTextEditor* TxInterpReport;
  RichTextEditor* TxDataReader;
  RichTextEditor* TxHeader;
  RichTextEditor* TxFooter;
  QPushButton* cmdBackViewer;
  QPushButton* cmdClose;
  // Save As: hidden and disabled on the window; the main window's Save As
  // entries do its work.
  QPushButton* cmdExport;
};

// The narrative window, loaded without being shown when it is not loaded yet,
// so that a report can be written into it before it shows.
NarrativeReportWindow* NarrativeWindow();
// Shows the narrative window in front of the others.
void ShowNarrativeWindow();
