#include "statistical_sections.h"

#include <array>

#include "zant_sections.h"

namespace {

constexpr std::array<ReportSection, 11> kZantSections = {{
    {.index = 0, .roomNeeded = 2160, .writer = ReportZantIqScoresTable},
    {.index = 1, .roomNeeded = 2160, .writer = ReportZantIndexScoresTable},
    {.index = 2, .graph = true, .writer = ReportZantGraphIqAndIndexScores},
    {.index = 3, .roomNeeded = 5040, .writer = ReportZantSubtestScoresTable},
    {.index = 4, .graph = true, .writer = ReportZantGraphSubtestByScale},
    {.index = 5, .graph = true, .writer = ReportZantGraphSubtestByIndex},
    {.index = 6, .roomNeeded = 5400, .writer = ReportZantCompositeDiff},
    {.index = 7, .roomNeeded = 7200, .writer = ReportZantSubtestMeanTable},
    {.index = 8, .roomNeeded = 3600, .writer = ReportZantDigitSpanDiscrepanciesTable},
    {.index = 9, .roomNeeded = 3600, .writer = ReportZantDigitSymbolOptionalProceduresTable},
    {.index = 10, .roomNeeded = 0, .writer = ReportZantDataTable},
}};

// Sections 11 and 12 stand for no table: they have no writer.
constexpr std::array<ReportSection, 12> kMoxSections = {{
    {.index = 0, .roomNeeded = 3960},   // summary of primary index scores
    {.index = 1, .roomNeeded = 0, .graph = true},   // graph of primary index scores
    {.index = 2, .roomNeeded = 5760},   // summary of primary subtest scores
    {.index = 3, .roomNeeded = 0, .graph = true},   // graph of primary subtest scores
    {.index = 4, .roomNeeded = 5760},   // auditory process subtest scores
    {.index = 5, .roomNeeded = 2840},   // auditory process composite scores
    {.index = 6, .roomNeeded = 0, .graph = true},   // graph of auditory composite scores
    {.index = 7, .roomNeeded = 0},      // supplemental subtest scores
    {.index = 8, .roomNeeded = 5760},   // primary index differences
    {.index = 9, .roomNeeded = 5400},   // ability-memory differences, predicted method
    {.index = 10, .roomNeeded = 5400},  // ability-memory differences, simple method
    {.index = 13, .roomNeeded = 0},     // raw scores, two pages
}};

}  // namespace

const ReportSections& StatisticalSections() {
  static const ReportSections sections{kZantSections, kMoxSections};
  return sections;
}
