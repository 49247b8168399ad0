#pragma once

#include <QString>

#include "screens/history/history_screen.h"

class CheckList;
class OptionButtonRow;
class OptionList;
class QTabWidget;
class TextBox;

// Screen 9, Test Session Behavior: the client's arrival, company,
// handedness, appearance, weight and orientation, and the difficulties noticed
// during testing. Each difficulty ticked on the first tab opens the tab that
// rates it; the ratings of a difficulty left unticked when the screen is left
// go back to unknown.
class BehaviorScreen : public HistoryScreen {
  Q_OBJECT

 public:
  static constexpr int kDifficulties = 8;  // items 0 to 7, rated on tabs 1 to 8

  explicit BehaviorScreen(QWidget* parent = nullptr);

  QTabWidget* tabBehavior;
  CheckList* chklstBehaviorProblems;
  TextBox* txtBehaviorProblemsOther;

  OptionList* list(const char* name) const;
  OptionButtonRow* row(const char* name) const;

 private:
  QWidget* buildGeneralTab();
  QWidget* buildListsTab(int tab);
  QWidget* buildRatingTab(int tab);
};
