/*
 * Unloads screens before closing the database, since they save into it, then quits the loop.
 */
#include "program/shut_down.h"

#include <QApplication>

#include "cases/case_lifecycle.h"
#include "program/globals.h"

void ShutDown() {
  UnloadForms();
  gDB.reset();
  QApplication::quit();
}
