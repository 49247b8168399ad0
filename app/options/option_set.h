#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The option values of the case in hand: which tables and graphs the
// Statistical report prints and how, the levels and substitutions the scoring
// library uses, the ability-memory method of the narrative and the date format
// of the date boxes. While the options dialog edits a user's defaults for new
// clients, the defaults sit here instead.
struct OptionSet {
  // (0) report heading, (1) page header; (2) is kept as stored.
  std::array<std::int16_t, 3> reportHeadOptions{};
  // One switch (0 or 1) per table or graph of the Statistical report.
  std::array<std::int16_t, 11> zantTableOptions{};
  std::array<std::int16_t, 14> moxTableOptions{};
  std::array<std::int16_t, 3> zantSubtestSubstitution{};
  std::int16_t zantStrengthWeakness = 0;  // 0 overall mean, 1 verbal and performance means
  std::int16_t zantConfInterval = 0;      // 0 = .05, 1 = .10
  std::int16_t zantCompositeDiff = 0;     // 0 = .05, 1 = .15
  std::int16_t zantMeanOfSubtest = 0;     // 0 = .05, 1 = .15
  std::int16_t moxConfInterval = 0;       // 0 = .05, 1 = .10
  std::int16_t moxIndexTestDiff = 0;      // 0 = .05, 1 = .15
  std::int16_t moxMemAbility = 0;         // 0 = .01, 1 = .05
  std::int16_t zantAbilityIndex = 0;      // 0 VIQ, 1 PIQ, 2 FSIQ, 3 none
  std::int16_t moxMinSigMAD = 0;
  std::int16_t grayBars = 0;
  std::int16_t graphBands = 0;
  std::int16_t zoomFactor = 0;
  QString zantExportFileName;
  QString moxExportFileName;
  bool abilityEstimation = false;  // false index scores, true IQ scores
  bool memoryMethod = false;       // false predicted method, true simple difference method
  std::int16_t dateFormat = 0;     // a row number of kDateFormats (date_formats.h)

  bool operator==(const OptionSet&) const = default;
};

// The positions of reportHeadOptions.
enum ReportHeadOption { kReportHeading = 0, kPageHeader = 1 };

// The options in force, which the report writers read.
extern OptionSet gOptions;
// True while the options dialog edits the logged-in user's defaults for new clients.
extern bool gOptionsForNewClients;

// Calls visit(fieldName, member) for every stored option field, in the order
// of the option tables' columns: lists as std::array<std::int16_t, N>, the
// other numbers as std::int16_t, the two Yes/No fields as bool, file names as
// QString. `Options` is OptionSet or const OptionSet.
template <class Options, class Visitor>
void VisitOptionFields(Options& options, Visitor&& visit) {
  visit("ReportHeadingOptions", options.reportHeadOptions);
  visit("ZantTableOptions", options.zantTableOptions);
  visit("MoxTableOptions", options.moxTableOptions);
  visit("ZantSubtestSubstitution", options.zantSubtestSubstitution);
  visit("ZantDetermineStrengthWeakness", options.zantStrengthWeakness);
  visit("ZantConfidenceInterval", options.zantConfInterval);
  visit("ZantCompositeDifference", options.zantCompositeDiff);
  visit("ZantSubtestMeanOfSubtest", options.zantMeanOfSubtest);
  visit("MoxConfidenceInterval", options.moxConfInterval);
  visit("MoxIndexAndSubtestDiff", options.moxIndexTestDiff);
  visit("MoxAbilityMemoryDiff", options.moxMemAbility);
  visit("ZantMemoryAbilityIndex", options.zantAbilityIndex);
  visit("MinimumSignificanceMAD", options.moxMinSigMAD);
  visit("GrayBars", options.grayBars);
  visit("GraphBands", options.graphBands);
  visit("ZoomFactor", options.zoomFactor);
  visit("ZantExportFilename", options.zantExportFileName);
  visit("MoxExportFilename", options.moxExportFileName);
  visit("ZantAbilityEstimation", options.abilityEstimation);
  visit("MoxAbilityMemoryMethod", options.memoryMethod);
  visit("DateFormat", options.dateFormat);
}
