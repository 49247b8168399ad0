#pragma once

#include <functional>

// The report command: the main window's Report entries and the
// recommendations screen's Next. It brings an open report window forward;
// otherwise it loads the data screens the reports read, asks for the report
// in the report dialog and has DisplayReport build it.
void ReportSelectAndRun();

// A report needs an age for at least one battery; otherwise the user is told.
bool CanWeMakeReport();

// The MOX-III detail scores that the narrative reports need are all entered.
bool EnoughMOXScoresForNarratives();

// How the report dialog's Options button shows the options dialog; the main
// window installs it.
void SetReportOptionsCommand(std::function<void()> showOptions);
