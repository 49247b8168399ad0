#pragma once

#include <array>

#include "screens/history/history_screen.h"

class OptionList;
class QTabWidget;
class TextBox;

// Screen 8, Work/School Status: employment or the reason for not working,
// the jobs held, and work and school performance, past and current. The work
// performance tab opens only for a full-time or part-time worker, the school
// performance tab only for a student (DependentAnswers).
class WorkScreen : public HistoryScreen {
  Q_OBJECT

 public:
  static constexpr int kWorkLists = 6;    // on the work performance tab
  static constexpr int kSchoolLists = 4;  // on the school performance tab

  explicit WorkScreen(QWidget* parent = nullptr);

  QTabWidget* tabWork;
  OptionList* optlstEmployment;
  TextBox* txtIfEmployedOther;
  OptionList* optlstNotEmployed;
  TextBox* txtIfNotEmployedOther;
  TextBox* txtGradeYear;
  TextBox* txtEducationalInstitution;
  OptionList* optlstLengthPrevJob;
  OptionList* optlstLengthCurJob;
  TextBox* txtPreviousJobDesc;
  TextBox* txtCurrentJobDesc;
  // The lists of the two performance tabs with their other boxes, in tab order.
  std::array<OptionList*, kWorkLists> workLists{};
  std::array<TextBox*, kWorkLists> workOtherBoxes{};
  std::array<OptionList*, kSchoolLists> schoolLists{};
  std::array<TextBox*, kSchoolLists> schoolOtherBoxes{};

 private:
  QWidget* buildGeneralTab();
  QWidget* buildPerformanceTab(int first, int count, OptionList** lists, TextBox** others);
};
