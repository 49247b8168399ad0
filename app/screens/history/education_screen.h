#pragma once

#include <array>

#include "screens/history/history_screen.h"

class NumberBox;
class OptionButtonRow;
class OptionList;
class QTabWidget;
class TextBox;

// Screen 6, Educational History: the highest level of education of the
// client, the father and the mother (with the years attended in a degree
// programme), and the client's schooling: schools attended, retention, class
// placement, earlier diagnoses and academic performance.
class EducationScreen : public HistoryScreen {
  Q_OBJECT

 public:
  // The three highest-education rows, in tab order.
  enum Person { kClient, kFather, kMother };
  static constexpr int kFirstDegree = 5;  // buttons 5 to 9 have a years box
  static constexpr int kDegrees = 5;

  explicit EducationScreen(QWidget* parent = nullptr);

  QTabWidget* SSTab1;
  std::array<OptionButtonRow*, 3> educationRows{};                      // by Person
  std::array<std::array<NumberBox*, kDegrees>, 3> yearsBoxes{};         // by Person, then button - 5
  OptionList* optlstSchAttended;
  TextBox* txtSchoolsAttendedOther;
  TextBox* txtSchRetainedGrades;
  NumberBox* txtSchRetentionTimes;
  OptionList* optlstClassPlace;
  TextBox* txtRegEdPlaceGrades;
  TextBox* txtSpecialEdPlaceGrades;
  OptionButtonRow* optLearnDisab;
  OptionButtonRow* optADHD;
  OptionButtonRow* optOther;
  TextBox* txtOtherClassPlacement;
  TextBox* txtFavoriteSubjects;
  TextBox* txtDifficultSubjects;
  NumberBox* txtGPA;

 private:
  QWidget* buildEducationTab(Person person);
  QWidget* buildSchoolingTab();
};
