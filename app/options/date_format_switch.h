#pragma once

#include <functional>

// What the demographics screen does when the date format changes: it switches
// the field order of its three date boxes. The screen connects itself here
// while it is loaded, and disconnects (an empty function) when it goes.
using DateBoxesFormatter = std::function<void(int format)>;
void ConnectDemographicsDateBoxes(DateBoxesFormatter formatter);

// Makes `format` (0 mm/dd/yyyy, 1 yyyy/mm/dd, 2 dd/mm/yyyy) the date format in
// force and switches the demographics screen's date boxes to it. The texts in
// the boxes and the dates stored are not rewritten.
void OptionEnterDates_Click(int format);
