#pragma once

#include <QColor>
#include <QString>

class QWidget;

// What the two report windows, the statistical viewer and the narrative
// window, have in common: screen 11 with the tag "REPORT", a pale yellow
// background, and only one of them open at a time.

inline constexpr int kReportScreenNumber = 11;
inline const QString kReportWindowTag = QStringLiteral("REPORT");
inline const QColor kReportWindowBackground(0xFF, 0xFF, 0xC0);

// Paints a report window's background.
void PaintReportBackground(QWidget* window);

// Back on a report window: the screen before it (the recommendations screen).
// The button shows only when that screen is part of the program.
bool ReportBackAvailable();
void ReportBack();
