/*
 * Copies the four examiner texts between ExaminerTexts and the scoring library's case record:
 * LibraryExaminer reads each one and SetLibraryExaminer writes each one.
 */
#include "case_examiner.h"

#include "library/scoring_library.h"

ExaminerTexts LibraryExaminer() {
  // The order follows the struct: examiner, title, license, site.
  return {K32_TEXT(GetCaseExaminer), K32_TEXT(GetCaseExaminerTitle), K32_TEXT(GetCaseExaminerLicense),
          K32_TEXT(GetCaseSite)};
}

void SetLibraryExaminer(const ExaminerTexts& texts) {
  // Each text is passed to the library through ScoringTextArg.
  K32(SetCaseExaminer)(ScoringTextArg(texts.examiner).constData());
  K32(SetCaseExaminerTitle)(ScoringTextArg(texts.title).constData());
  K32(SetCaseExaminerLicense)(ScoringTextArg(texts.license).constData());
  K32(SetCaseSite)(ScoringTextArg(texts.site).constData());
}
