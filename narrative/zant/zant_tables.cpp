#include "zant_tables.h"

#include <algorithm>

#include "zant_members.h"
#include "zant_narrative_state.h"
#include "zant_numbers.h"

namespace {

constexpr std::array<ZantSubtestText, kZantSubtestCount> kSubtestTexts = {{
    {.subtest = ZantSubtest::Vocabulary, .slot = zant::Vocabulary, .scale = ZantScale::Verbal, .name = "Vocabulary"},
    {.subtest = ZantSubtest::Similarities,
     .slot = zant::Similarities,
     .scale = ZantScale::Verbal,
     .name = "Similarities"},
    {.subtest = ZantSubtest::Arithmetic, .slot = zant::Arithmetic, .scale = ZantScale::Verbal, .name = "Arithmetic"},
    {.subtest = ZantSubtest::DigitSpan, .slot = zant::DigitSpan, .scale = ZantScale::Verbal, .name = "Digit Span"},
    {.subtest = ZantSubtest::Information,
     .slot = zant::Information,
     .scale = ZantScale::Verbal,
     .name = "Information"},
    {.subtest = ZantSubtest::Comprehension,
     .slot = zant::Comprehension,
     .scale = ZantScale::Verbal,
     .name = "Comprehension"},
    {.subtest = ZantSubtest::LetterNumberSequencing,
     .slot = zant::LetterNumberSequencing,
     .scale = ZantScale::Verbal,
     .name = "Letter-Number Sequencing"},
    {.subtest = ZantSubtest::PictureCompletion,
     .slot = zant::PictureCompletion,
     .scale = ZantScale::Performance,
     .name = "Picture Completion"},
    {.subtest = ZantSubtest::DigitSymbolCoding,
     .slot = zant::DigitSymbolCoding,
     .scale = ZantScale::Performance,
     .name = "Digit Symbol-Coding"},
    {.subtest = ZantSubtest::BlockDesign,
     .slot = zant::BlockDesign,
     .scale = ZantScale::Performance,
     .name = "Block Design"},
    {.subtest = ZantSubtest::MatrixReasoning,
     .slot = zant::MatrixReasoning,
     .scale = ZantScale::Performance,
     .name = "Matrix Reasoning"},
    {.subtest = ZantSubtest::PictureArrangement,
     .slot = zant::PictureArrangement,
     .scale = ZantScale::Performance,
     .name = "Picture Arrangement"},
    {.subtest = ZantSubtest::SymbolSearch,
     .slot = zant::SymbolSearch,
     .scale = ZantScale::Performance,
     .name = "Symbol Search"},
    {.subtest = ZantSubtest::ObjectAssembly,
     .slot = zant::ObjectAssembly,
     .scale = ZantScale::Performance,
     .name = "Object Assembly"},
}};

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

std::optional<ZantSubtest> SubtestOfSlot(int slot) {
  for (const ZantSubtestText& row : kSubtestTexts) {
    if (row.slot == slot) return row.subtest;
  }
  return std::nullopt;
}

std::vector<ZantSubtest> CompositeSubtests(int composite) {
  const std::span<const int> members = CompositeMembers(composite);
  std::vector<ZantSubtest> subtests;
  for (const ZantSubtestText& row : kSubtestTexts) {
    if (std::find(members.begin(), members.end(), row.slot) != members.end()) subtests.push_back(row.subtest);
  }
  return subtests;
}

bool AnySubtestUnscored(const ZantNarrativeState& state, int composite) {
  const std::vector<ZantSubtest> subtests = CompositeSubtests(composite);
  return std::any_of(subtests.begin(), subtests.end(), [&](ZantSubtest subtest) { return Scaled(state, subtest) < 1; });
}

const std::array<ZantIndexText, kZantIndexCount>& ZantIndexes() { return kIndexTexts; }

const ZantIndexText* IndexByAbbreviation(const QString& abbreviation) {
  for (const ZantIndexText& index : kIndexTexts) {
    if (abbreviation == QLatin1String(index.abbreviation)) return &index;
  }
  return nullptr;
}

double Scaled(const ZantNarrativeState& state, ZantSubtest subtest) {
  return state.SubtestScore[static_cast<std::size_t>(subtest)];
}
