#pragma once

#include "history/history_row.h"

// The history of the case in hand, as the report command and the report
// writers take it from the history screens (4 to 9). Both need the program's
// screen manager.

// Loads each history screen that is not loaded, without showing it, and
// reads the case's stored row into it (nothing for the unsaved new case).
// A read that fails has told the user; its screen keeps what it could read.
void FillHistoryScreens();

// The history answers of the case in hand: each history screen's row as its
// controls hold it, unsaved edits included, with the item texts of the lists
// (HistoryRow's readers). Screens that are not loaded are first filled
// (FillHistoryScreens), so a case never visited gives the screens' design
// values where it has no stored row. Those rows are marked as not stored,
// unless their screen has changes that leaving it would save.
HistoryAnswers CaseHistoryAnswers();
