#pragma once

#include "report_sections.h"

// The sections of the Statistical report, each battery's in printing order,
// with their keep-together room and their writers.
const ReportSections& StatisticalSections();
