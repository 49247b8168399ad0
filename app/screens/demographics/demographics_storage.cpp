// How the demographics screen reads and writes the case's rows.
#include <QString>

#include <array>
#include <utility>

#include "cases/case_row_texts.h"
#include "database.h"
#include "date_box.h"
#include "db_error.h"
#include "library/scoring_library.h"
#include "option_button_row.h"
#include "program/globals.h"
#include "program/messages.h"
#include "scores/raw_score_rows.h"
#include "screens/demographics/demographics_fields.h"
#include "screens/demographics/demographics_screen.h"
#include "text_box.h"

namespace {

// The stored fields of the text boxes, and the boxes (by DemographicsTextFieldIndex).
constexpr std::array<std::pair<const char*, int>, 4> kClientFields = {
    {{"FirstName", kFirstName}, {"MI", kMiddleInitial}, {"LastName", kLastName}, {"id", kClientId}}};
// Loaded from the tblExaminer row into the examiner boxes, as kClientFields are loaded from
// tblCaseData; both hold four pairs, so loadTextBoxes takes either.
constexpr std::array<std::pair<const char*, int>, 4> kExaminerFields = {
    {{"name", kExaminer}, {"title", kExaminerTitle}, {"license", kExaminerLicense}, {"site", kSite}}};

// Nullopt when the field yields no text, which lets callers keep what a box already shows rather
// than blank it.
std::optional<QString> StoredText(TableRecordset& row, const char* field) {
  std::optional<std::string> text = row.value(field).text();
  if (!text) return std::nullopt;
  return QString::fromStdString(*text);
}

// The case's row of `table`, positioned; nullopt when there is none.
std::optional<TableRecordset> CaseRow(const char* table) {
  TableRecordset row = CaseDatabase().openTable(table);
  // The seek below looks gCaseID up through this index, so the index must be set first.
  row.setIndex("PrimaryKey");
  if (!row.seek(int{gCaseID})) return std::nullopt;
  return row;
}

void TellMissingOnLoad(const char* table) {
  Messages().tell(QStringLiteral("Could not find CaseID = %1 in %2.").arg(gCaseID).arg(QLatin1String(table)),
                  MessageIcon::Critical);
}


}  // namespace

namespace {

// Writes fields of the case's row of `table`; false, and the user told, when there is no row.
bool WriteCaseRow(const char* table, const FieldTexts& values) {
  std::optional<TableRecordset> row = CaseRow(table);
  if (!row) {
    Messages().tell(QStringLiteral("Attempting to save unexisting CaseID in %1.").arg(QLatin1String(table)),
                    MessageIcon::Information);
    return false;
  }
  // edit has to come before SetFieldTexts, and nothing reaches the table until update.
  row->edit();
  SetFieldTexts(*row, values);
  row->update();
  return true;
}

}  // namespace

// The && skips tblExaminer when the tblCaseData row is missing, so the user gets one message and
// the result is false.
bool DemographicsScreen::SaveDemographicsData() {
  return WriteCaseRow("tblCaseData", CaseDataFieldTexts(txtDOB->dateText())) &&
         WriteCaseRow("tblExaminer", ExaminerFieldTexts());
}

bool DemographicsScreen::storeChanges() {
  // The case's rows and both dates of testing are written whole or not at all.
  return unsavedChange_.save([this] {
    // commit is reached only after both rows and the two test dates are written; a false return or
    // an exception skips it.
    Transaction transaction(CaseDatabase());
    if (!SaveDemographicsData()) return false;
    UpdateZantAndMoxTestDates(txtZantDOT->dateText(), txtMoxDOT->dateText());
    transaction.commit();
    return true;
  });
}

// Each stored text replaces its box's text, and a field with no text leaves the box as it was.
// Either way, the box's resulting text is pushed onto its entry in DemographicsTextFields().
void DemographicsScreen::loadTextBoxes(TableRecordset& row, const std::array<std::pair<const char*, int>, 4>& stored) {
  for (const auto& [field, index] : stored) {
    TextBox* box = textBoxes_[index];
    if (std::optional<QString> text = StoredText(row, field)) box->setText(*text);
    DemographicsTextFields()[index].push(box->text());
  }
}

void DemographicsScreen::LoadDemogDataFromDatabase() {
  const char* where = " in LoadDemogDataFromDatabase Sub in frmDemog";
  // Each table loads in its own try, so a DbError in one still lets the later tables load.
  try {
    if (std::optional<TableRecordset> client = CaseRow("tblCaseData")) {
      loadTextBoxes(*client, kClientFields);
      if (std::optional<QString> birth = StoredText(*client, "BirthDate")) txtDOB->setDateText(*birth);
      const QString sex = StoredText(*client, "sex").value_or(QString());
      // Only "Female" (0) and "Male" (1) choose a sex button and set the case value; a missing or
      // other value leaves both as they were.
      if (sex == QLatin1String("Female") || sex == QLatin1String("Male")) {
        const int value = sex == QLatin1String("Female") ? 0 : 1;
        optSex->choose(value);
        K32(SetCaseSexValue)(value);
      }
      // Runs whether or not a birth date was stored, as each test date's does below.
      TextDateEntry_LostFocus(kBirthDate);
    } else {
      TellMissingOnLoad("tblCaseData");
    }
  } catch (const DbError& error) {
    TellError(error, where);
  }

  try {
    if (std::optional<TableRecordset> examiner = CaseRow("tblExaminer")) {
      loadTextBoxes(*examiner, kExaminerFields);
    } else {
      TellMissingOnLoad("tblExaminer");
    }
  } catch (const DbError& error) {
    TellError(error, where);
  }

  // Each test date comes from the case's row of its raw-score table and goes to the date box of
  // its kind.
  const std::pair<const char*, DateKind> testDates[] = {{"tblZantRawScores", kZantTestDate},
                                                        {"tblMoxRawScores", kMoxTestDate}};
  for (const auto& [table, kind] : testDates) {
    try {
      if (std::optional<TableRecordset> scores = CaseRow(table)) {
        if (std::optional<QString> date = StoredText(*scores, "TestDate")) dateBox(kind)->setDateText(*date);
        TextDateEntry_LostFocus(kind);
      } else {
        TellMissingOnLoad(table);
      }
    } catch (const DbError& error) {
      TellError(error, where);
    }
  }
}
