/*
 * Turns a failure inside one step of the ZANT-III interpretation into a critical message box, or
 * into nothing when the failure was already noted, and then lets the caller carry on.
 */
#include "zant_standard_error.h"

#include <exception>

#include "prompter.h"
#include "unreadable_answer.h"

void ShowStandardError(Prompter& prompter, const QString& module, const QString& procedure,
                       const QString& description, int number, int statement) {
  prompter.tell(QStringLiteral("A fatal error occurred in MODULE: %1 PROCEDURE: %2.  \n%3 (err# %4:Ln# %5).")
                    .arg(module, procedure, description)
                    .arg(number)
                    .arg(statement),
                MessageIcon::Critical, QStringLiteral("STANDARD ERROR!"));
}

// Only exceptions derived from std::exception are caught here; any other kind leaves this
// function. Both caught cases return false, whether or not a box was shown.
bool RunZantStep(Prompter& prompter, const char* procedure, int step, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    // A history answer the build noted is told after the report.
    if (AlreadyNoted(error)) return false;
    // Our failures carry no error number.
    ShowStandardError(prompter, QStringLiteral("modZantInterp"), QLatin1String(procedure),
                      QString::fromStdString(error.what()), 0, step);
    return false;
  }
}
