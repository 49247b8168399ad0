#pragma once

#include <cstdint>

// The case in hand: a new, unsaved case (gCaseID 32000) or a stored one.

// Makes a new unsaved case the case in hand: the user's default options, the
// library's records reset, the demographics screen cleared with the user's
// examiner defaults.
void InitializeNewCase();
// For a new case, loads the logged-in user's default options.
void InitializeCaseOptions();
// File > New Client: asks first when a stored case is in hand, or, when a
// screen holds unsaved work (an edited report, an edit a failed save kept),
// what becomes of that work; a screen whose save fails again asks too.
void StartNewCase();
// File > Open Client: the open-client dialog, then OpenCase with the choice.
void OpenExistingCase();
// Makes a stored case the case in hand. A case that lacks a row in one of the
// case tables is not opened: the user is told, and the case in hand stays.
// Unsaved work of the case in hand is asked about first; Cancel keeps the
// case in hand. False when it was not opened.
bool OpenCase(std::int16_t caseId);
// Closes the current case's screens, each saving its own data, the
// demographics screen last.
void UnloadForms();
