#pragma once

#include <array>
#include <utility>

#include "cases/unsaved_change_notice.h"
#include "navigation/changed_fields.h"
#include "navigation/data_screen.h"
#include "screens/demographics/date_entry.h"
#include "security/examiner_info.h"

class DateBox;
class OptionButtonRow;
class QLabel;
class QPushButton;
class TableRecordset;
class TextBox;

// Screen 0, the client's data: names, identifier, sex, the birth date, the
// date of testing of each battery and the examiner fields. Each field reaches
// the scoring library when it is left; the library judges the dates and gives
// the ages that the two age labels show. A new case is stored as soon as its
// required fields are complete; a stored case is saved whenever the screen is
// left after a change.
class DemographicsScreen : public DataScreen {
  Q_OBJECT

 public:
  explicit DemographicsScreen(QWidget* parent = nullptr);
  ~DemographicsScreen() override;

  bool load() override;
  void activated() override;
  void unloaded() override;
  // New case: stores it when the required fields are complete. Stored case
  // with changes: writes its rows; the changed flag stays set when that fails.
  void save() override;
  bool store() override;
  const UnsavedChangeNotice* unsavedChange() const override { return &unsavedChange_; }

  // The screen's changed flag: set by every change of a field and by the
  // options dialog's date-format buttons, cleared when the screen becomes
  // active (unless its last save failed) and after each save.
  bool m_iDirty = false;

  // Empties the screen for a new case.
  void clear();
  ExaminerBoxes examinerBoxes() const;
  // The field order of the date boxes from the date format in force.
  void SetDateEntryFormat();

  // Pushes a date box into the library and refreshes the ages. A date that the
  // library finds invalid is told, and the box keeps the focus and gets back
  // the date it held before (empty for a date never given), which the library
  // then holds again.
  void TextDateEntry_LostFocus(DateKind kind);
  // First name, last name and a valid birth date are there (the birth date is
  // pushed again first).
  bool CanWeCreateDatabaseCaseRecord();
  // Writes the case's rows of tblCaseData and tblExaminer. False (the user
  // told) when a row is missing; DbError when they could not be written.
  bool SaveDemographicsData();
  // Reads them, and both dates of testing, into the screen and the library.
  void LoadDemogDataFromDatabase();

  DateBox* dateBox(DateKind kind) const { return dateBoxes_[kind]; }

  TextBox* txtFirst;
  TextBox* txtMI;
  TextBox* txtLast;
  TextBox* txtID;
  OptionButtonRow* optSex;  // 0 "Female", 1 "Male"
  DateBox* txtDOB;
  DateBox* txtZantDOT;
  DateBox* txtMoxDOT;
  QLabel* lblZantAge;
  QLabel* lblMoxAge;
  TextBox* txtExaminer;
  TextBox* txtTitle;
  TextBox* txtLic;
  TextBox* txtSite;
  QPushButton* cmdNext;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildRequiredFrame();
  QWidget* buildOptionalFrame();
  void watch(QWidget* field);
  void fieldEntered(QObject* field);
  void fieldLeft(QObject* field);
  void textBoxLeft(int index);
  void sexLeft();
  void dateLeft(DateKind kind);
  void createRecordWhenComplete();
  void refreshAgeLabels();
  // Shows the date boxes, and the dates they held, in the order of a date format.
  void showDatesInFormat(int format);
  void pushSex();
  // Runs the leaving rule of every field changed since it was last left, so
  // that a save takes what the screen shows.
  void leaveChangedFields();
  bool storeChanges();
  // Each stored text that is not Null goes into its box (field name, DemographicsTextFieldIndex);
  // then every one of the boxes reaches the library.
  void loadTextBoxes(TableRecordset& row, const std::array<std::pair<const char*, int>, 4>& stored);

  std::array<TextBox*, 8> textBoxes_{};  // in the order of DemographicsTextFields()
  std::array<DateBox*, 3> dateBoxes_{};  // by DateKind
  // The date each box held when it was last left with a valid date or empty,
  // or as loaded; a date found invalid is replaced by it.
  std::array<QString, 3> heldDates_;
  int shownFormat_ = 0;  // the date format the boxes show
  ChangedFields changedFields_;  // text and date boxes, and optSex for the sex buttons
  UnsavedChangeNotice unsavedChange_;
};
