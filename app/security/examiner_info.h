#pragma once

#include <QString>

#include "options/case_examiner.h"

// Mode "NEW" (any letter case) is the logged-in user's defaults in
// tblSecurity; "CURRENT" is the case's row of tblExaminer.

// Copies the row's non-empty fields into the boxes, then pushes the four
// boxes' texts into the scoring library. No row: nothing changes.
void LoadExaminerInfo(const ExaminerBoxes& form, const QString& mode);

// Copies the non-empty boxes into the row. In mode "CURRENT" the four boxes
// then also become the demographics screen's examiner boxes and reach the
// scoring library, so that the next save of that screen keeps them.
void SaveExaminerInfo(const ExaminerBoxes& form, const QString& mode);

// Pushes four examiner texts into the scoring library's case record.
void PushExaminerIntoLibrary(const ExaminerBoxes& form);
