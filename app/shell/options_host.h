#pragma once

#include "options/options_dialog_host.h"

// The options dialog's way to the examiner rows and the demographics screen.
class ProgramOptionsHost : public OptionsDialogHost {
 public:
  void loadExaminerInfo(const ExaminerBoxes& boxes, ExaminerRow row) override;
  void saveExaminerInfo(const ExaminerBoxes& boxes, ExaminerRow row) override;
  void markDemographicsChanged() override;
};
