/*
 * Holds the fixed texts for the fourteen subtests and four indexes of the ZANT-III interpretation,
 * and answers lookups on them. The subtest table is built at compile time from the battery's rows,
 * so a ZantSubtest value indexes both that table and a state's score array.
 */
#include "zant_tables.h"

#include <algorithm>

#include "zant_battery.h"
#include "zant_narrative_state.h"
#include "zant_numbers.h"

namespace {

// The builder below reads zant::kSubtests[i] for every i below kZantSubtestCount, so the two
// counts must match.
static_assert(kZantSubtestCount == zant::kSubtestCount);

// The battery's rows, in whose order ZantSubtest lists the subtests.
constexpr std::array<ZantSubtestText, kZantSubtestCount> kSubtestTexts = [] {
  std::array<ZantSubtestText, kZantSubtestCount> texts{};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const zant::Subtest& row = zant::kSubtests[i];
    // The cast of i relies on the enum listing the subtests in the battery's row order.
    texts[i] = {.subtest = static_cast<ZantSubtest>(i), .slot = row.slot, .scale = row.scale, .name = row.name};
  }
  return texts;
}();

// The digit is not the position in this array: POI comes first here and takes digit 2, and VCI
// comes third and takes 1.
constexpr std::array<ZantIndexText, kZantIndexCount> kIndexTexts = {{
    {.abbreviation = "POI",
     .composite = zant::POI,
     .digit = 2,
     .title = "Perceptual Organization Index",
     .abilities = "nonverbal reasoning abilities",
     .tasks = "engage in problem-solving tasks which are not language-based"},
    {.abbreviation = "PSI",
     .composite = zant::PSI,
     .digit = 4,
     .title = "Processing Speed Index",
     .abilities = "abilities to process visual information quickly",
     .tasks = "process more complex information"},
    {.abbreviation = "VCI",
     .composite = zant::VCI,
     .digit = 1,
     .title = "Verbal Comprehension Index",
     .abilities = "verbal comprehension skills",
     .tasks = "apply these skills in problem-solving tasks which are primarily language-based"},
    {.abbreviation = "WMI",
     .composite = zant::WMI,
     .digit = 3,
     .title = "Working Memory Index",
     .abilities = "working memory abilities",
     .tasks = "perform mental operations"},
}};

}  // namespace

const std::array<ZantSubtestText, kZantSubtestCount>& ZantSubtests() { return kSubtestTexts; }

const ZantSubtestText& SubtestText(ZantSubtest subtest) { return kSubtestTexts[static_cast<std::size_t>(subtest)]; }

// This is a linear search. The first row with the slot wins, and a slot that no row carries gives
// no subtest.
std::optional<ZantSubtest> SubtestOfSlot(int slot) {
  for (const ZantSubtestText& row : kSubtestTexts) {
    if (row.slot == slot) return row.subtest;
  }
  return std::nullopt;
}

// The result follows this table's order, not the member list's. Members are only tested for
// presence, so a repeated slot adds its subtest once and a slot with no row is dropped.
std::vector<ZantSubtest> CompositeSubtests(int composite) {
  const std::span<const int> members = zant::CompositeMembers(composite);
  std::vector<ZantSubtest> subtests;
  for (const ZantSubtestText& row : kSubtestTexts) {
    if (std::find(members.begin(), members.end(), row.slot) != members.end()) subtests.push_back(row.subtest);
  }
  return subtests;
}

// A scaled score below 1 counts as unscored, and that includes the 0 of a missing score. A
// composite with no known subtests gives false.
bool AnySubtestUnscored(const ZantNarrativeState& state, int composite) {
  const std::vector<ZantSubtest> subtests = CompositeSubtests(composite);
  return std::any_of(subtests.begin(), subtests.end(), [&](ZantSubtest subtest) { return Scaled(state, subtest) < 1; });
}

const std::array<ZantIndexText, kZantIndexCount>& ZantIndexes() { return kIndexTexts; }

// The match is exact and case-sensitive. The pointer points into the static table and stays valid
// for the whole program.
const ZantIndexText* IndexByAbbreviation(const QString& abbreviation) {
  for (const ZantIndexText& index : kIndexTexts) {
    if (abbreviation == QLatin1String(index.abbreviation)) return &index;
  }
  return nullptr;
}

double Scaled(const ZantNarrativeState& state, ZantSubtest subtest) {
  return state.SubtestScore[static_cast<std::size_t>(subtest)];
}
