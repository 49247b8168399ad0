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
