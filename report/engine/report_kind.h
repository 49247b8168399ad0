#pragma once

#include <span>

#include "battery_scores.h"
#include "report_sections.h"

class ReportContext;

// What the report holds: 0 nothing to print, 1 ZANT-III only, 2 MOX-III only,
// 3 both batteries with equal age captions, 4 both with different ones.
enum ReportKindValue { kNothingToPrint = 0, kZantOnly = 1, kMoxOnly = 2, kBothSameAge = 3, kBothOtherAges = 4 };

// A section is selected when its switch is not 0 and it has a writer.
bool SectionSelected(const ReportSection& section, std::span<const int> switches);

// Whether any section of the battery is selected.
bool AnyZantTableSelected(const ReportContext& report);
bool AnyMoxTableSelected(const ReportContext& report);
// The lowest selected MOX-III section number, or -1.
int FirstMoxTableSelected(const ReportContext& report);

// The kind by the age captions and the selected sections; the battery choice
// of the report dialog is not taken into account here.
int ReportKind(const ReportContext& report);

