#pragma once

#include <QString>

#include <utility>
#include <vector>

class TableRecordset;

// Stored fields with the texts they take.
using FieldTexts = std::vector<std::pair<const char*, QString>>;

// The fields of the case's tblCaseData row: the client as the scoring library
// holds it, and the birth date as the demographics screen shows it.
FieldTexts CaseDataFieldTexts(const QString& birthDate);
// The fields of the case's tblExaminer row, as the scoring library holds them.
FieldTexts ExaminerFieldTexts();

// Sets the fields of a row that is being added or edited.
void SetFieldTexts(TableRecordset& row, const FieldTexts& texts);
