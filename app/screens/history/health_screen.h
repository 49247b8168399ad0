#pragma once

#include <array>

#include "history/history_items.h"
#include "screens/history/history_screen.h"

class CheckList;
class OptionList;
class QCheckBox;
class TextBox;

// Screen 7, Health Conditions: who reported them, the conditions diagnosed
// (or none: "no major medical problems"), which are being treated, and the
// current medications.
class HealthScreen : public HistoryScreen {
  Q_OBJECT

 public:
  explicit HealthScreen(QWidget* parent = nullptr);

  OptionList* optlstAccording;
  CheckList* chklstMeds;
  QCheckBox* chkNoMedProblems;
  TextBox* txtPsyDis;
  TextBox* txtListMedications;
  // Medication box i beside diagnosis i, 1 to 19 (index 0 unused).
  std::array<QCheckBox*, kMedicationBoxCount + 1> chkMeds{};

 protected:
  // "no major medical problems" is ticked again when the stored list has item 0 or no item ticked.
  void afterRead() override;

 private:
  void diagnosesClicked();
  void noMajorProblemsRule();
};
