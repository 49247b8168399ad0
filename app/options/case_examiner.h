#pragma once

#include <QString>

// The four examiner fields of a case: examiner's name, title, licence or
// certificate, and testing site.
struct ExaminerTexts {
  QString examiner;
  QString title;
  QString license;
  QString site;

  bool operator==(const ExaminerTexts&) const = default;
};

// The examiner fields of the scoring library's case record.
ExaminerTexts LibraryExaminer();
void SetLibraryExaminer(const ExaminerTexts& texts);

class QLineEdit;

// The four examiner boxes of a form (the demographics screen, the options dialog).
struct ExaminerBoxes {
  QLineEdit* examiner = nullptr;  // txtExaminer
  QLineEdit* title = nullptr;     // txtTitle
  QLineEdit* license = nullptr;   // txtLic
  QLineEdit* site = nullptr;      // txtSite
};
