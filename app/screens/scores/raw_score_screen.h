#pragma once

#include <QString>

#include <map>
#include <vector>

#include "cases/unsaved_change_notice.h"
#include "navigation/changed_fields.h"
#include "navigation/data_screen.h"
#include "screens/scores/score_layout.h"
#include "sql_text.h"

class QGridLayout;
class QGroupBox;
class ScoreBox;

// How one battery's scores reach the scoring library and the case database.
struct ScoreBattery {
  int slotCount;  // the values of its stored text
  bool (*set)(int slot, const QString& text);  // false: the library refused
  QString (*get)(int slot);                     // "" when the slot has no score
  bool (*saveRow)();  // rewrites the case's raw-score row; false (told) without one, DbError when it cannot
  const char* refusedEntryMessage;
  SqlText storedScoresQuery;  // the case's ScoresString, by case id
  const char* boxName;   // object names of the boxes, "<name>(<slot>)"
  const char* labelName;
  const char* frameName;
};

// One raw-score screen.
struct RawScoreScreenSpec {
  int number;
  const char* tag;
  const char* title;
  const ScoreBattery* battery;
  const std::vector<ScoreFrame>& (*frames)();
  int firstSlot;  // the slots read from the stored text
  int lastSlot;
  int (*digits)(int slot);  // of the slot's box
  const char* newCaseMessage;
  const char* refusedStoredMessage;
  const char* loadErrorSuffix;
  int optionsTab;           // while the screen is active
  bool leavingResetsTab;    // leaving the screen (else unloading it) sets the tab back to 0
  int alsoLoads;            // a screen loaded, not shown, with this one; -1 none
  int columns;              // of frames
};

// A screen of raw-score boxes, one box per slot of the scoring library. A box
// reaches the library when it is left, and before every save when it was typed
// into and not left since; the library accepts or refuses the entry against
// the slot's range. The screen opens only for a stored case, reads the case's
// stored scores when it loads, and rewrites the battery's row whenever it is
// left or closed.
class RawScoreScreen : public DataScreen {
  Q_OBJECT

 public:
  explicit RawScoreScreen(const RawScoreScreenSpec& spec, QWidget* parent = nullptr);

  bool load() override;
  void activated() override;
  void deactivated() override;
  void unloaded() override;
  void save() override;
  bool store() override;
  const UnsavedChangeNotice* unsavedChange() const override { return &unsavedChange_; }

  // The box of a slot; nullptr when the screen has none for it.
  ScoreBox* box(int slot) const;
  // What a refused entry in the slot's box adds under its message: the
  // subtest, the score and the scores it takes ("" without a box).
  QString range(int slot) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QGroupBox* buildFrame(int index, const ScoreFrame& frame);
  void addRow(QGridLayout* grid, int row, const ScoreRow& scoreRow);
  void boxLeft(int slot);
  // Runs boxLeft() for every box typed into and not left since, in tab order.
  void leaveChangedBoxes();
  void showLibraryScore(int slot);
  void loadStoredScores();

  const RawScoreScreenSpec& spec_;
  std::map<int, ScoreBox*> boxes_;  // by slot
  std::map<int, QString> ranges_;   // by slot
  ChangedFields changedBoxes_;
  UnsavedChangeNotice unsavedChange_;
};
