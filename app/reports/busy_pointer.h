#pragma once

#include <QApplication>

#include "program/messages.h"

// The busy pointer for as long as it lives, whatever ends the work.
class BusyPointer {
 public:
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { RestoreNormalPointer(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};
