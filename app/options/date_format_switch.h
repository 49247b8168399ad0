#pragma once

#include <functional>

class QObject;

// What the demographics screen does when the date format changes: it switches
// the field order of its three date boxes. The screen connects itself here
// while it is loaded. A new screen replaces the one before; a screen that goes
// disconnects only itself, and one destroyed is never called.
using DateBoxesFormatter = std::function<void(int format)>;
void ConnectDemographicsDateBoxes(const QObject* screen, DateBoxesFormatter formatter);
void DisconnectDemographicsDateBoxes(const QObject* screen);

// Makes `format` (0 mm/dd/yyyy, 1 yyyy/mm/dd, 2 dd/mm/yyyy) the date format in
// force and switches the demographics screen's date boxes to it, so that they
// show the same dates in the new order.
void OptionEnterDates_Click(int format);
