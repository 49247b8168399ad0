#pragma once

#include "report_sections.h"

// The sections of the Statistical report, each battery's in printing order,
// with their keep-together room and their writers. The MOX-III half adds its
// writers to its table; until then those sections count as not selected.
const ReportSections& StatisticalSections();
