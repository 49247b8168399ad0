#pragma once

#include <QString>

// The shared error box of the database modules: "The following error occurred
// in <procedure> (<module>):", a blank line, the description and
// "  (<number>/<line>)". Line is 0 where the routine numbers no lines.
void StdError(const QString& procedure, const QString& module, const QString& description, int number,
              int line = 0);
QString StdErrorText(const QString& procedure, const QString& module, const QString& description, int number,
                     int line = 0);
