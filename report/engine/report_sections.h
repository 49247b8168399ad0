#pragma once

#include <optional>
#include <span>

class ReportContext;

// A section of the Statistical report: a score table or a profile graph,
// numbered as its switch in the options.
using SectionWriter = void (*)(ReportContext&);

struct ReportSection {
  int index = 0;
  // The room the section's table must find on its page before it starts
  // (gReportRoomNeeded); none leaves the value as it is.
  std::optional<int> roomNeeded;
  // A graph is drawn only when a raw score of its battery is entered.
  bool graph = false;
  // nullptr: the section is not built, and counts as not selected.
  SectionWriter writer = nullptr;
};

// Each battery's sections in printing order.
struct ReportSections {
  std::span<const ReportSection> zant;
  std::span<const ReportSection> mox;
};
