/*
 * Holds the Statistical report's section tables, one per battery, and returns them as one
 * ReportSections that is built on the first call and shared by every caller. Each entry pairs a
 * section index with its keep-together room and the writer that prints it. Graph entries set graph
 * and leave roomNeeded out, so that member takes its default initializer. A section's place in its
 * array is its printing order.
 */
#include "statistical_sections.h"

#include <array>

#include "mox_sections.h"
#include "zant_sections.h"

namespace {

// ZANT-III indexes run 0 to 10 with no gaps, so here each entry's array position equals its index.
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
    {.index = 0, .roomNeeded = 3960, .writer = ReportMoxPrimaryIndexScoreTable},
    {.index = 1, .roomNeeded = 0, .graph = true, .writer = ReportMoxGraphPrimaryIndexScores},
    {.index = 2, .roomNeeded = 5760, .writer = ReportMoxPrimarySubtestScoreTable},
    {.index = 3, .roomNeeded = 0, .graph = true, .writer = ReportMoxGraphOfPrimarySubtestScores},
    {.index = 4, .roomNeeded = 5760, .writer = ReportMoxAuditoryProcessScoreTable},
    {.index = 5, .roomNeeded = 2840, .writer = ReportMoxAuditoryCompositeScores},
    {.index = 6, .roomNeeded = 0, .graph = true, .writer = ReportMoxGraphAuditoryComposites},
    {.index = 7, .roomNeeded = 0, .writer = ReportMoxSupplementalScores},
    {.index = 8, .roomNeeded = 5760, .writer = ReportMoxPrimaryIndexDifferences},
    {.index = 9, .roomNeeded = 5400, .writer = ReportMoxAMDiffPredicted},
    {.index = 10, .roomNeeded = 5400, .writer = ReportMoxAMDiffSimple},
    {.index = 13, .roomNeeded = 0, .writer = ReportMoxDataTables},
}};

}  // namespace

const ReportSections& StatisticalSections() {
  // A function-local static is initialized once, and C++11 makes that first initialization
  // thread-safe. The returned reference therefore stays valid for the rest of the program, and
  // repeated calls never rebuild the arrays.
  static const ReportSections sections{kZantSections, kMoxSections};
  return sections;
}
