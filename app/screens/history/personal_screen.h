#pragma once

#include "screens/history/history_screen.h"

class NumberBox;
class OptionList;
class TextBox;

// Screen 5, Personal History: marital status with the numbers of children
// and siblings at home, ethnicity, and the living arrangement with how long
// it has lasted. Unlike the other history screens it is saved only after a
// change.
class PersonalScreen : public HistoryScreen {
  Q_OBJECT

 public:
  explicit PersonalScreen(QWidget* parent = nullptr);

  OptionList* optlstMaritalStatus;
  TextBox* txtMaritalStatusOther;
  NumberBox* txtNumChildren;
  NumberBox* txtSiblings;
  OptionList* optlstEthnicity;
  TextBox* txtEthnicityOther;
  OptionList* optlstLivingArrange;
  TextBox* txtCurrentLivingOther;
  NumberBox* txtLivingYrs;
  NumberBox* txtLivingMonths;

 private:
  void maritalStatusClicked();
};
