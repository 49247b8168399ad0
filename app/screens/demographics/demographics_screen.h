#pragma once

#include "navigation/data_screen.h"
#include "security/examiner_info.h"

class DateBox;
class QPushButton;
class TextBox;

// Screen 0, the client's data. This is the frame that the case lifecycle and
// the user table rely on (its boxes, clearing it, its Next button); the
// fields' own entry rules join it with the screen's full layout.
class DemographicsScreen : public DataScreen {
  Q_OBJECT

 public:
  explicit DemographicsScreen(QWidget* parent = nullptr);

  bool load() override;
  void activated() override;
  void unloaded() override;

  // The screen's changed flag: set by the options dialog's date-format
  // buttons, cleared when the screen becomes active.
  bool m_iDirty = false;

  void clear();
  ExaminerBoxes examinerBoxes() const;

  DateBox* txtDOB;
  DateBox* txtZantDOT;
  DateBox* txtMoxDOT;
  TextBox* txtExaminer;
  TextBox* txtTitle;
  TextBox* txtLic;
  TextBox* txtSite;
  QPushButton* cmdNext;
};
