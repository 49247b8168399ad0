#pragma once

#include "history/history_row.h"

// The client showed a fine or gross motor difficulty: the difficulty is
// ticked, or a motor row is rated "Mild" or "Significant".
bool HasMotorDifficulty(const HistoryAnswers& answers);
