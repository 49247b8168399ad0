#pragma once

#include <QString>

#include "security/examiner_info.h"

class DemographicsScreen;

// What the rest of the program reaches on the demographics screen (screen 0).
// Each call loads the screen first when it is not loaded.

// nullptr when no demographics screen is registered (tests of other parts).
DemographicsScreen* Demographics();

// Empties the screen for a new case: the text boxes, the date boxes (to the
// empty mask of the date format in force) and the age labels.
void ClearDemographicsScreen();

// Empty boxes (null pointers) when there is no demographics screen.
ExaminerBoxes DemographicsExaminerBoxes();

// The text of a date box as it shows: 0 birth date, 1 ZANT-III date of
// testing, 2 MOX-III date of testing.
QString DemographicsDateText(int dateKind);
