/*
 * Back on a report window goes to screen kReportScreenNumber − 1, that is screen 10, and is
 * offered only when that screen is registered.
 */
#include "reports/report_windows.h"

#include "navigation/navigation.h"
#include "navigation/screen_manager.h"

bool ReportBackAvailable() { return Screens().isRegistered(kReportScreenNumber - 1); }

void ReportBack() { DisplayPreviousScreen(QString::number(kReportScreenNumber)); }
