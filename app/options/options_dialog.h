#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

#include "option_set.h"
#include "options_dialog_host.h"

class OptionButtonRow;
class OptionList;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class SettingsStore;
class TextBox;

// The options dialog: edits the options of the case in hand (gCaseID), or,
// while gOptionsForNewClients is set, the defaults for new clients of the
// logged-in user (gUserName). It loads when it is made; show it modally with
// exec(). The date format is also saved in `settings` under gIniFile.
class OptionsDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kTag = "OPTIONS";

  OptionsDialog(OptionsDialogHost& host, SettingsStore& settings, QWidget* parent = nullptr);
  ~OptionsDialog() override;

  // "OPTIONS", or "CANCEL" once the dialog was cancelled.
  QString tag() const { return tag_; }
  bool cancelled() const { return tag_ == QLatin1String("CANCEL"); }

  // Keep and bring back every option value in force around new-client mode.
  void SaveCurrentGlobals();
  void RestoreCurrentGlobals();

 public slots:
  // The close box: the option values in force are kept and stored.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildTablesTab();
  QWidget* buildZantTab();
  QWidget* buildMoxTab();
  QWidget* buildFormatTab();
  QGroupBox* buildTableList(const QString& caption, int list);
  ExaminerBoxes examinerBoxes() const;
  bool newClientsWithStoredCase() const;

  void loadOptions();
  void showGlobals();
  void copyControlsToGlobals();
  void loadExaminer();
  void selectAll(int list);
  void dateFormatClicked(int format);
  void dateFormatLeft();
  void applyDateFormat(int format);
  void ok();
  void cancel();
  void finish(bool cancelled);

  OptionsDialogHost& host_;
  SettingsStore& settings_;
  QString tag_ = kTag;
  bool closed_ = false;
  int formatAtLoad_ = 0;      // the date format in force when the dialog opened
  int formatOnScreen_ = 0;    // the date format the demographics screen shows now
  OptionSet savedGlobals_;
  ExaminerTexts caseExaminer_;  // the library's examiner fields before new-client mode loads the defaults

  QTabWidget* tabOptions_;
  std::array<QCheckBox*, 11> chkZantTbl_{};
  std::array<QCheckBox*, 14> chkMoxTbl_{};
  std::array<QPushButton*, 2> cmdSelectAll_{};
  std::array<bool, 2> selectAllOn_{true, true};  // the buttons' state: the next press clears
  std::array<QCheckBox*, 3> chkZantSubs_{};
  OptionButtonRow* optSWDif_;
  OptionButtonRow* optZantCi_;
  OptionButtonRow* optZantCompositeDif_;
  OptionButtonRow* optZantMean_;
  OptionList* optlstAbilityEstimation_;
  OptionButtonRow* optMoxCi_;
  OptionButtonRow* optMoxPrimDif_;
  OptionButtonRow* optMoxMemDif_;
  OptionButtonRow* optMADiscrepancy_;
  QLabel* lblAMMinDiff_;
  QLineEdit* txtAMMinDiff_;
  OptionList* optlstAbilityMemoryMethod_;
  std::array<QCheckBox*, 2> chkHeading_{};
  QCheckBox* chkGrayBars_;
  QCheckBox* chkGraphBands_;
  OptionButtonRow* optEnterDates_;
  TextBox* txtExaminer_;
  TextBox* txtTitle_;
  TextBox* txtLic_;
  TextBox* txtSite_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  QPushButton* cmdHelp_;
};

// Shows the options dialog modally over `parent` (the Options menu entries,
// the toolbar's Options button and Options > New Clients, after they set
// gOptionsTab or gOptionsForNewClients). True unless it was cancelled.
bool ShowOptionsDialog(OptionsDialogHost& host, SettingsStore& settings, QWidget* parent);
