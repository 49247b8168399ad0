/*
 * Decides which sections are selected and what kind of report to build: a section counts only with
 * a writer and a nonzero switch, and the kind combines this with each battery's age caption.
 */
#include "report_kind.h"

#include <algorithm>

#include "age_caption.h"
#include "report_context.h"

bool SectionSelected(const ReportSection& section, std::span<const int> switches) {
  // An index that is negative or past the switch array counts as not selected, so a table longer
  // than its switches never reads out of range.
  return section.writer != nullptr && section.index >= 0 && static_cast<std::size_t>(section.index) < switches.size() &&
         switches[static_cast<std::size_t>(section.index)] != 0;
}

namespace {

bool AnySelected(std::span<const ReportSection> sections, std::span<const int> switches) {
  return std::any_of(sections.begin(), sections.end(),
                     [switches](const ReportSection& section) { return SectionSelected(section, switches); });
}

}  // namespace

bool AnyZantTableSelected(const ReportContext& report) {
  return AnySelected(report.sections.zant, report.options().zantSections);
}

bool AnyMoxTableSelected(const ReportContext& report) {
  return AnySelected(report.sections.mox, report.options().moxSections);
}

// Gives the lowest selected index, whatever the table order: selected entries 11 and 1 give 1; no
// selection gives -1.
int FirstMoxTableSelected(const ReportContext& report) {
  int first = -1;
  for (const ReportSection& section : report.sections.mox) {
    if (SectionSelected(section, report.options().moxSections) && (first < 0 || section.index < first)) {
      first = section.index;
    }
  }
  return first;
}

int ReportKind(const ReportContext& report) {
  const bool zant = HasAge(report.inputs.zantAgeCaption) && AnyZantTableSelected(report);
  const bool mox = HasAge(report.inputs.moxAgeCaption) && AnyMoxTableSelected(report);
  // Compares the caption texts, so "40 years 1 month 2 days" against "... 3 days" gives
  // kBothOtherAges.
  if (zant && mox) return report.inputs.zantAgeCaption == report.inputs.moxAgeCaption ? kBothSameAge : kBothOtherAges;
  if (mox) return kMoxOnly;
  if (zant) return kZantOnly;
  return kNothingToPrint;
}

