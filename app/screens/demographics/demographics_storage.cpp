// How the demographics screen reads and writes the case's rows.
#include <QString>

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

const char* const kClientFields[] = {"FirstName", "MI", "LastName", "id"};
const char* const kExaminerFields[] = {"name", "title", "license", "site"};

void SetText(TableRecordset& row, const char* field, const QString& text) { row.setValue(field, text.toStdString()); }

std::optional<QString> StoredText(TableRecordset& row, const char* field) {
  std::optional<std::string> text = row.value(field).text();
  if (!text) return std::nullopt;
  return QString::fromStdString(*text);
}

// The case's row of `table`, positioned; nullopt when there is none.
std::optional<TableRecordset> CaseRow(const char* table) {
  TableRecordset row = CaseDatabase().openTable(table);
  row.setIndex("PrimaryKey");
  if (!row.seek(int{gCaseID})) return std::nullopt;
  return row;
}

void TellMissingOnLoad(const char* table) {
  Messages().tell(QStringLiteral("Could not find CaseID = %1 in %2.").arg(gCaseID).arg(QLatin1String(table)),
                  MessageIcon::Critical);
}

void TellError(const DbError& error, const char* where) {
  Messages().tell(QString::fromStdString(error.what()) + QLatin1String(where), MessageIcon::Warning);
}

}  // namespace

bool DemographicsScreen::SaveDemographicsData() {
  const char* where = " in SaveDemographicsData Sub in frmDemog";
  try {
    std::optional<TableRecordset> client = CaseRow("tblCaseData");
    if (!client) {
      Messages().tell(QStringLiteral("Attempting to save unexisting CaseID in tblCaseData."), MessageIcon::Information);
      return false;
    }
    client->edit();
    SetText(*client, "FirstName", K32_TEXT(GetCaseFirstName));
    SetText(*client, "MI", K32_TEXT(GetCaseMiddleInitial));
    SetText(*client, "LastName", K32_TEXT(GetCaseLastName));
    SetText(*client, "id", K32_TEXT(GetCaseID));
    SetText(*client, "sex", K32_TEXT(GetCaseSex));
    SetText(*client, "BirthDate", txtDOB->dateText());
    client->update();

    std::optional<TableRecordset> examiner = CaseRow("tblExaminer");
    if (!examiner) {
      Messages().tell(QStringLiteral("Attempting to save unexisting CaseID in tblExaminer."), MessageIcon::Information);
      return false;
    }
    examiner->edit();
    SetText(*examiner, "name", K32_TEXT(GetCaseExaminer));
    SetText(*examiner, "title", K32_TEXT(GetCaseExaminerTitle));
    SetText(*examiner, "license", K32_TEXT(GetCaseExaminerLicense));
    SetText(*examiner, "site", K32_TEXT(GetCaseSite));
    examiner->update();
    return true;
  } catch (const DbError& error) {
    TellError(error, where);
    return false;
  }
}

bool DemographicsScreen::storeChanges() {
  // The case's rows and both dates of testing are written whole or not at all.
  try {
    Transaction transaction(CaseDatabase());
    if (!SaveDemographicsData()) return false;
    if (!UpdateZantAndMoxTestDates(txtZantDOT->dateText(), txtMoxDOT->dateText())) return false;
    transaction.commit();
    return true;
  } catch (const DbError& error) {
    TellError(error, " in SaveDemographicsData Sub in frmDemog");
    return false;
  }
}

void DemographicsScreen::LoadDemogDataFromDatabase() {
  const char* where = " in LoadDemogDataFromDatabase Sub in frmDemog";
  const auto& fields = DemographicsTextFields();
  try {
    if (std::optional<TableRecordset> client = CaseRow("tblCaseData")) {
      const int boxes[] = {kFirstName, kMiddleInitial, kLastName, kClientId};
      for (int i = 0; i < 4; ++i) {
        TextBox* box = textBoxes_[boxes[i]];
        if (std::optional<QString> stored = StoredText(*client, kClientFields[i])) box->setText(*stored);
        fields[boxes[i]].push(box->text());
      }
      if (std::optional<QString> birth = StoredText(*client, "BirthDate")) txtDOB->setDateText(*birth);
      const QString sex = StoredText(*client, "sex").value_or(QString());
      if (sex == QLatin1String("Female") || sex == QLatin1String("Male")) {
        const int value = sex == QLatin1String("Female") ? 0 : 1;
        optSex->choose(value);
        K32(SetCaseSexValue)(value);
      }
      TextDateEntry_LostFocus(kBirthDate);
    } else {
      TellMissingOnLoad("tblCaseData");
    }
  } catch (const DbError& error) {
    TellError(error, where);
  }

  try {
    if (std::optional<TableRecordset> examiner = CaseRow("tblExaminer")) {
      const int boxes[] = {kExaminer, kExaminerTitle, kExaminerLicense, kSite};
      for (int i = 0; i < 4; ++i) {
        TextBox* box = textBoxes_[boxes[i]];
        if (std::optional<QString> stored = StoredText(*examiner, kExaminerFields[i])) box->setText(*stored);
        fields[boxes[i]].push(box->text());
      }
    } else {
      TellMissingOnLoad("tblExaminer");
    }
  } catch (const DbError& error) {
    TellError(error, where);
  }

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
