/*
 * Turns the options dialog's host calls into calls on the program's examiner-info functions, which
 * take a mode string, and into setting the demographics screen's dirty flag.
 */
#include "shell/options_host.h"

#include "screens/demographics/demographics_access.h"
#include "screens/demographics/demographics_screen.h"
#include "security/examiner_info.h"

namespace {
// Any row other than New maps to "CURRENT".
QString Mode(ExaminerRow row) { return row == ExaminerRow::New ? QStringLiteral("NEW") : QStringLiteral("CURRENT"); }
}  // namespace

void ProgramOptionsHost::loadExaminerInfo(const ExaminerBoxes& boxes, ExaminerRow row) {
  LoadExaminerInfo(boxes, Mode(row));
}

void ProgramOptionsHost::saveExaminerInfo(const ExaminerBoxes& boxes, ExaminerRow row) {
  SaveExaminerInfo(boxes, Mode(row));
}

void ProgramOptionsHost::markDemographicsChanged() {
  // Does nothing when no demographics screen exists.
  if (DemographicsScreen* screen = Demographics()) screen->m_iDirty = true;
}
