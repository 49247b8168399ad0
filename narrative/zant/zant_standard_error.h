#pragma once

#include <QString>

#include <functional>

class Prompter;

// The error box of the ZANT-III interpretation: titled "STANDARD ERROR!",
// critical, with the module, the procedure, the failure, its number (0 when
// it has none) and the number of the step that failed.
void ShowStandardError(Prompter& prompter, const QString& module, const QString& procedure,
                       const QString& description, int number, int statement);

// Runs one step of a ZANT-III procedure. A failure shows the error box for
// the procedure and the step, and returns false, so the caller goes on with
// its next step.
bool RunZantStep(Prompter& prompter, const char* procedure, int step, const std::function<void()>& work);
