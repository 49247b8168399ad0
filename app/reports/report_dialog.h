#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class CheckList;
class OptionList;
class QLabel;
class QPushButton;

// The report dialog: the type of report and the batteries to report. It opens
// on the last choice (gReportSelection), offers only the types the program
// can build and only the batteries that have an age, and keeps the narrative
// types out of reach while MOX-III is ticked without the scores they need
// (and warns of a ZANT-III ticked without any score). OK
// and Cancel, the close box included, record the choice in gReportSelection.
class ReportDialog : public QDialog {
  Q_OBJECT

 public:
  // `showOptions` shows the options dialog (its Options button).
  explicit ReportDialog(std::function<void()> showOptions, QWidget* parent = nullptr);

  // The type number of each row of the type list.
  const std::vector<int>& offeredTypes() const { return types_; }

  OptionList* optlstTypeReport;
  CheckList* chklstTestType;
  // 0 OK, 1 Options, 2 Cancel, 3 Help.
  std::array<QPushButton*, 4> cmdReport{};
  QLabel* lblInfo;

  void reject() override;

 private:
  void load();
  void typeClicked();
  void testClicked();
  void buttonClicked(int index);
  // The type rules: the narrative types only with the MOX-III scores they need.
  void applyTypeRules();
  // A narrative type with the ZANT-III ticked but no ZANT-III score: the red
  // notice says what the report will do, unless it holds the MOX-III notice.
  void warnOfUnscoredZant();
  bool anyTestTicked() const;
  int chosenType() const;
  void chooseType(int type);
  void enableNarrativeTypes(bool enabled);

  std::function<void()> showOptions_;
  std::vector<int> types_;
  bool settingUp_ = false;  // choices made by the dialog itself run no rules
};

// The texts of the red notice.
extern const char* const kInsufficientMoxScores;
extern const char* const kNoZantScores;
