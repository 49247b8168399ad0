/*
 * Builds the field-to-text lists for a new case's tblCaseData and tblExaminer rows from the
 * scoring library's getters. It also writes such a list into a row being added, which the caller
 * then stores with update.
 */
#include "cases/case_row_texts.h"

#include "library/scoring_library.h"
#include "table_recordset.h"

FieldTexts CaseDataFieldTexts(const QString& birthDate) {
  return {{"FirstName", K32_TEXT(GetCaseFirstName)}, {"MI", K32_TEXT(GetCaseMiddleInitial)},
          {"LastName", K32_TEXT(GetCaseLastName)},   {"id", K32_TEXT(GetCaseID)},
          {"sex", K32_TEXT(GetCaseSex)},             {"BirthDate", birthDate}};
}

FieldTexts ExaminerFieldTexts() {
  return {{"name", K32_TEXT(GetCaseExaminer)},
          {"title", K32_TEXT(GetCaseExaminerTitle)},
          {"license", K32_TEXT(GetCaseExaminerLicense)},
          {"site", K32_TEXT(GetCaseSite)}};
}

void SetFieldTexts(TableRecordset& row, const FieldTexts& texts) {
  // Each text is written as a UTF-8 std::string, field by field in the list's order.
  for (const auto& [field, text] : texts) row.setValue(field, text.toStdString());
}
