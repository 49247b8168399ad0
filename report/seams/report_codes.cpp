/*
 * Holds one ReportFacts entry per report code and answers queries over that table. FactsOf
 * searches it linearly and IsInterpretive checks the result's type. The interpretive code lists
 * are built by filtering on type and an optional battery flag.
 */
#include "report_codes.h"

namespace {

// Fields an entry leaves out, such as every field but three in the statistical entry, take their
// declared defaults.
constexpr ReportFacts kReportFacts[] = {
    {.code = kMoxInterpretiveReport,
     .type = ReportSelection::kInterpretiveChoice,
     .narrative = true,
     .mox = true,
     .windowTitle = "MOX Report",
     .fileKind = "MOX Interpretive"},
    {.code = kStatisticalReport, .type = ReportSelection::kStatisticalChoice, .narrative = false},
    {.code = kZantInterpretiveReport,
     .type = ReportSelection::kInterpretiveChoice,
     .narrative = true,
     .zant = true,
     .windowTitle = "ZANT Report",
     .fileKind = "ZANT Interpretive"},
    {.code = kClinicalReviewReport,
     .type = ReportSelection::kClinicalReviewChoice,
     .narrative = true,
     .windowTitle = "Clinical Review",
     .fileKind = "Clinical Review"},
    {.code = kClientReport,
     .type = ReportSelection::kClientChoice,
     .narrative = true,
     .windowTitle = "Client Report",
     .fileKind = "Client Report"},
    {.code = kBothInterpretiveReport,
     .type = ReportSelection::kInterpretiveChoice,
     .narrative = true,
     .zant = true,
     .mox = true,
     .windowTitle = "ZANT/MOX Report",
     .fileKind = "ZANT-MOX Interpretive"},
};

}  // namespace

// The span covers the whole table, in its declared order.
std::span<const ReportFacts> EveryReportFacts() { return kReportFacts; }

const ReportFacts* FactsOf(ReportCode code) {
  for (const ReportFacts& facts : kReportFacts) {
    if (facts.code == code) return &facts;
  }
  // An unknown code gives nullptr, which IsInterpretive checks before using the result.
  return nullptr;
}

bool IsInterpretive(ReportCode code) {
  const ReportFacts* facts = FactsOf(code);
  return facts != nullptr && facts->type == ReportSelection::kInterpretiveChoice;
}

// battery points to a bool member, such as &ReportFacts::zant, which keeps the ZANT and ZANT/MOX
// interpretive codes in table order. A null pointer applies no battery filter.
std::vector<int> InterpretiveCodesWith(bool ReportFacts::*battery) {
  std::vector<int> codes;
  for (const ReportFacts& facts : kReportFacts) {
    const bool hasBattery = battery == nullptr || facts.*battery;
    if (facts.type == ReportSelection::kInterpretiveChoice && hasBattery) codes.push_back(facts.code);
  }
  return codes;
}

std::vector<int> InterpretiveCodes() { return InterpretiveCodesWith(nullptr); }
