#pragma once

#include <QString>

// The texts of the windows around start-up, written for this program.

// The notice shown before the login: who makes the program, what the shipped
// norms are, on what terms reports may be copied.
QString NoticeText();

// The About box: the rights line and the word of caution.
QString AboutRightsText();
QString AboutWarningText();

// The two lines at the foot of a printed report's last page, each one short
// line: on whom the report may be copied for, and who made the program.
QString ReportReproductionNotice();
QString ReportRightsLine();
// The line under the Statistical report's title: who made the program.
QString ReportMakerLine();

// The line under the product name on the splash window.
QString SplashSubtitle();

// The platform the program runs on, for the About box.
QString PlatformName();
