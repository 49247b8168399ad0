/*
 * Loads and saves a case examiner's four texts (name, title, license, site) between four line
 * edits and one database row. The mode picks the row: "NEW" means the logged-in user's defaults in
 * tblSecurity, any other mode means the case's row in tblExaminer. FindRow opens and positions the
 * row and fills in the field names in box order. Loading copies non-empty stored fields into the
 * boxes and pushes the boxes to the library. Saving writes only non-empty boxes. Outside "NEW"
 * mode it then copies the boxes to the demographics screen and the library, even when the database
 * step failed.
 */
#include "security/examiner_info.h"

#include <QLineEdit>

#include <array>

#include "db_error.h"
#include "options/case_examiner.h"
#include "program/globals.h"
#include "program/std_error.h"
#include "screens/demographics/demographics_access.h"
#include "security/security.h"

namespace {

bool IsNewMode(const QString& mode) { return mode.compare(QStringLiteral("NEW"), Qt::CaseInsensitive) == 0; }

// Same order as the field names FindRow fills in.
std::array<QLineEdit*, 4> Boxes(const ExaminerBoxes& form) {
  return {form.examiner, form.title, form.license, form.site};
}

// The row of the mode, positioned; an empty optional when there is none.
std::optional<TableRecordset> FindRow(const QString& mode, std::array<const char*, 4>& fields) {
  // Fields receives the column names for the mode's table, so index i of the fields always matches
  // box i.
  Database& db = CaseDatabase();
  if (IsNewMode(mode)) {
    fields = {"ExamName", "ExamTitle", "ExamLicense", "ExamSite"};
    TableRecordset users = db.openTable("tblSecurity");
    users.setIndex("PrimaryKey");
    // Seeks the user's row by name. An absent user gives no row.
    if (!users.seek(gUserName.toStdString())) return std::nullopt;
    return users;
  }
  fields = {"name", "title", "license", "site"};
  TableRecordset examiner = db.openTable("tblExaminer");
  examiner.setIndex("PrimaryKey");
  // A case not yet stored has no tblExaminer row, so the seek fails.
  if (!examiner.seek(static_cast<int>(gCaseID))) return std::nullopt;
  return examiner;
}

}  // namespace

void PushExaminerIntoLibrary(const ExaminerBoxes& form) {
  SetLibraryExaminer({form.examiner->text(), form.title->text(), form.license->text(), form.site->text()});
}

void LoadExaminerInfo(const ExaminerBoxes& form, const QString& mode) {
  try {
    std::array<const char*, 4> fields{};
    std::optional<TableRecordset> row = FindRow(mode, fields);
    if (!row) return;
    const std::array<QLineEdit*, 4> boxes = Boxes(form);
    for (size_t i = 0; i < boxes.size(); ++i) {
      // A NULL or empty field leaves its box as it was.
      const std::string stored = row->value(fields[i]).text().value_or("");
      if (!stored.empty()) boxes[i]->setText(QString::fromStdString(stored));
    }
    // The boxes are pushed as they stand, so any that were kept also reach the library.
    PushExaminerIntoLibrary(form);
  } catch (const DbError& error) {
    StdError(QStringLiteral("LoadExaminerInfo"), kSecurityModule, QString::fromStdString(error.what()), error.code());
  }
}

void SaveExaminerInfo(const ExaminerBoxes& form, const QString& mode) {
  try {
    std::array<const char*, 4> fields{};
    std::optional<TableRecordset> row = FindRow(mode, fields);
    if (row) {
      // Puts the row into edit mode before the values change; update() commits them.
      row->edit();
      const std::array<QLineEdit*, 4> boxes = Boxes(form);
      for (size_t i = 0; i < boxes.size(); ++i) {
        // An empty box leaves the stored field unchanged, so a field cannot be cleared here.
        if (!boxes[i]->text().isEmpty()) row->setValue(fields[i], boxes[i]->text().toStdString());
      }
      row->update();
    }
  } catch (const DbError& error) {
    StdError(QStringLiteral("SaveExaminerInfo"), kSecurityModule, QString::fromStdString(error.what()), error.code());
  }
  // The user's defaults never touch the demographics screen or the library.
  if (IsNewMode(mode)) return;
  // The demographics screen and the library take the new examiner at once,
  // whether or not the case is stored yet.
  const ExaminerBoxes demographics = DemographicsExaminerBoxes();
  // With no demographics boxes available, only the library takes the new texts.
  if (demographics.examiner == nullptr) {
    PushExaminerIntoLibrary(form);
    return;
  }
  // The copy is skipped when the form is the demographics screen's own boxes.
  if (demographics.examiner != form.examiner) {
    const std::array<QLineEdit*, 4> from = Boxes(form);
    const std::array<QLineEdit*, 4> to = Boxes(demographics);
    for (size_t i = 0; i < from.size(); ++i) to[i]->setText(from[i]->text());
  }
  PushExaminerIntoLibrary(demographics);
}
