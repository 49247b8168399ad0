#pragma once

#include <QString>

// What the two report windows, the statistical viewer and the narrative
// window, have in common: screen 11 with the tag "REPORT" and only one of
// them open at a time. Both have the data screens' pale yellow
// (PaintHistoryBack).

inline constexpr int kReportScreenNumber = 11;
inline const QString kReportWindowTag = QStringLiteral("REPORT");

// Back on a report window: the screen before it (the recommendations screen).
// The button shows only when that screen is part of the program.
bool ReportBackAvailable();
void ReportBack();
