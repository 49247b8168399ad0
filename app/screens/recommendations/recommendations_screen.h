#pragma once

#include <QString>

#include <array>
#include <functional>

#include "cases/unsaved_change_notice.h"
#include "navigation/data_screen.h"
#include "recommendations/recommendation_lists.h"
#include "screens/recommendations/recommendation_viewer.h"

class CheckList;
class QPushButton;
class QTabWidget;

// Screen 10, the last of the wizard: the examiner ticks recommendations in 24
// check lists on 20 tabs. The case's stored ticks are read once, when the
// screen loads; while the screen is active its ticks are written whenever it
// is left or closed, and whenever a command asks for a save. A list's item can
// be shown in the recommendation viewer (Display).
class RecommendationsScreen : public DataScreen {
  Q_OBJECT

 public:
  explicit RecommendationsScreen(QWidget* parent = nullptr);

  bool load() override;
  void activated() override;
  void deactivated() override;
  void unloaded() override;
  // Writes the ticks when the pending-save flag is set; success clears it.
  void save() override;
  // As save(), and false when a due write failed.
  bool store() override;
  const UnsavedChangeNotice* unsavedChange() const override { return &unsavedChange_; }

  // Writes the ticks as shown, whatever the flag; success clears the flag. A
  // failure is told once while the same failure stands (UnsavedChangeNotice).
  // The report command runs it, since the reports read the stored row.
  bool saveLists();
  // The ticks as shown, in the order of RecommendationLists().
  RecommendationMasks masks() const;
  bool pendingSave() const { return pendingSave_; }

  // The number (offset included) of the item under the cursor of the current
  // list; 0 when there is no current list or no item under its cursor.
  int GetSelectedItemNumber() const;
  // Gives the focus to the current list, when there is one.
  void SetFocusToCurrentList();

  // Display: shows the item under the cursor of the current list in the
  // recommendation viewer, or tells why it cannot; then the focus goes back
  // to that list.
  void cmdDisplay_Click();

  CheckList* list(int index) const { return lists_[index]; }

  QTabWidget* tabRecommendations;
  QPushButton* cmdDisplay;
  QPushButton* cmdBack;
  QPushButton* cmdReport;  // Next: the report command

  // Opens the recommendation viewer on a paragraph key.
  std::function<void(const QString& key)> openViewer = ShowRecommendation;

 private:
  // The index (in RecommendationLists()) of the list of the tab that shows. On
  // a tab of two lists, the one that had the focus last; -1 before either had
  // it, and on no tab.
  int currentList() const;
  void listGotFocus(int index);

  std::array<CheckList*, kRecommendationListCount> lists_{};
  // For each tab: which of its lists got the focus last (0 none, 1 the first, 2 the second).
  std::array<int, kRecommendationTabCount> tabPart_{};
  bool pendingSave_ = false;
  UnsavedChangeNotice unsavedChange_;
};
