#pragma once

#include <QIcon>

// Toolbar pictures of the report commands, drawn here: a page with a bar
// chart (Report), a printer (Print), two overlapping pages (Copy).
QIcon ReportIcon();
QIcon PrintIcon();
QIcon CopyIcon();
