#pragma once

#include "cases/unsaved_change_notice.h"
#include "history/history_row.h"
#include "navigation/data_screen.h"

class QPushButton;
class QScrollArea;
class QTabWidget;

// What sets one history screen apart from the others.
struct HistoryScreenSpec {
  int number;                // 4 to 9
  const char* tag;           // "REFERRAL"
  const char* title;         // the caption before " for " and the client's name
  HistoryTableId table;
  const char* frameCaption;  // the bold navy caption over the page; nullptr: none
  // Referral, Education, Health, Work and Behaviour count every visit as a
  // change, so they save whenever they are left; Personal saves only after a change.
  bool changedOnEveryVisit;
};

// A screen of the background history: one row of its table, shown in its
// controls (named as HistoryField::control gives them) on a pale yellow page
// with Back and Next at the bottom.
//
// Its changed flag decides whether leaving the screen saves it. Each time the
// screen becomes active it reads the case's stored row again, so it always
// shows the stored row; leaving it or closing it saves the row when the flag
// is set, and a successful save clears the flag. The save that a command runs
// first keeps the flag of a screen that counts every visit as a change, so an
// edit made after the command is saved when the screen is left.
//
// A failed save is told once while the same failure stands. The screen then
// keeps its flag and, when it becomes active again, the edit it shows instead
// of the stored row, so the next leave or close saves the edit.
//
// Answers that depend on another answer (DependentAnswers) are greyed while it
// does not allow them and keep what was given; leaving the screen clears them.
//
// For the unsaved new case the screen neither reads nor saves. When a read
// fails the screen never saves over the stored row and its page is disabled,
// until a later read succeeds; Back and Next still work.
class HistoryScreen : public DataScreen {
  Q_OBJECT

 public:
  explicit HistoryScreen(const HistoryScreenSpec& spec, QWidget* parent = nullptr);

  const HistoryTable& table() const { return HistoryTableOf(spec_.table); }

  bool changed() const { return changed_; }
  void setChanged(bool changed) { changed_ = changed; }
  bool readFailed() const { return readFailed_; }

  // Reads the case's stored row into the controls, then runs the screen's
  // rules that follow a read. Reads nothing for the unsaved new case. False
  // when the read failed (the user has been told).
  bool readStoredRow();
  // The row as the controls hold it, unsaved edits included.
  HistoryRow shownRow() const;

  bool load() override;
  void activated() override;
  void deactivated() override;
  void unloaded() override;
  void save() override;
  // As save(), and false when a save that was due failed, so a command that
  // must not run on unsaved answers (the export) stops.
  bool store() override;
  const UnsavedChangeNotice* unsavedChange() const override { return &unsavedChange_; }

  QPushButton* cmdBack;
  QPushButton* cmdNext;

 protected:
  // Where the screen lays its controls (inside the frame, when it has one).
  QWidget* page() const { return page_; }
  // The screen's rules that run after every successful read.
  virtual void afterRead() {}
  // A tab of `tabs` opens at its start: scrolled back to the left and, where
  // the page was scrolled below the tab row, up to it.
  void opensTabsAtTheirStart(QTabWidget* tabs);

 private:
  // Whether a save is due: the flag is set, the case is stored and the last
  // read succeeded (a screen whose read failed never writes over the row).
  bool saveDue() const;
  // Saves when a save is due; true when it was due and succeeded. A failure
  // is told (see UnsavedChangeNotice).
  bool saveChanges();
  // Leaving the screen: the answers that their controllers leave greyed are cleared, then saved.
  void left();
  void setReadFailed(bool failed);

  const HistoryScreenSpec& spec_;
  QWidget* content_;  // the frame, or the page itself: disabled while the read failed
  QWidget* page_;
  QScrollArea* scroll_;  // the page's, in a window too small for it
  bool changed_ = false;
  bool readFailed_ = false;
  UnsavedChangeNotice unsavedChange_;
};
