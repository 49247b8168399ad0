#pragma once

#include "case_examiner.h"

// Which stored examiner fields: the logged-in user's defaults for new cases
// ("NEW"), or the case's own row ("CURRENT").
enum class ExaminerRow { New, Current };

// What the options dialog needs of the parts of the program that own the
// examiner rows and the demographics screen. The main window provides it;
// tests provide a fake.
class OptionsDialogHost {
 public:
  virtual ~OptionsDialogHost() = default;

  // Moves the stored examiner fields of `row` into the boxes (a box whose
  // field is empty keeps its text), then the boxes into the library; nothing
  // when there is no row.
  virtual void loadExaminerInfo(const ExaminerBoxes& boxes, ExaminerRow row) = 0;
  // Stores the boxes that are not empty into the examiner fields of `row`.
  // For the case's row the four boxes also become the demographics screen's
  // examiner boxes and reach the library, stored case or not, so that the
  // next save of that screen keeps them.
  virtual void saveExaminerInfo(const ExaminerBoxes& boxes, ExaminerRow row) = 0;
  // Marks the demographics screen changed, so that leaving it saves it.
  virtual void markDemographicsChanged() = 0;
};
