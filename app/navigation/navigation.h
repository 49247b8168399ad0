#pragma once

#include <QString>

#include "navigation/navigation_rules.h"

// The navigators of the data screens. Each first leaves the focused field, so
// that its value is taken, then shows the screen that the rules choose, or
// tells the user why it stays.

// Next on screen `screen` ("0" to "9").
void DisplayNextScreen(const QString& screen);
// Back on screen `screen` ("1" to "11").
void DisplayPreviousScreen(const QString& screen);
// The Window menu and the command panel (screen 0 to 10).
void GoToScreen(int target);

// What the scoring library and the case id tell of the case in hand.
CaseDateFacts CurrentCaseDateFacts();
