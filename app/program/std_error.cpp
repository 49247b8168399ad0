/*
 * Formats and shows the shared error box, restoring the normal pointer first so the box is not
 * shown under a busy cursor.
 */
#include "program/std_error.h"

#include "program/messages.h"

QString StdErrorText(const QString& procedure, const QString& module, const QString& description, int number,
                     int line) {
  return QStringLiteral("The following error occurred in %1 (%2):\n\n%3  (%4/%5)")
      .arg(procedure, module, description)
      .arg(number)
      .arg(line);
}

void StdError(const QString& procedure, const QString& module, const QString& description, int number, int line) {
  RestoreNormalPointer();
  Messages().tell(StdErrorText(procedure, module, description, number, line));
}
