#pragma once

#include <initializer_list>
#include <span>

struct ZantNarrativeState;

// A paragraph on the marks of an index's subtests: it is appended when each
// named subtest carries its mark ("S" strength, "W" weakness, "R" neither)
// within the index, and the extra test, if any, holds.
struct SlotMark {
  int slot;
  char mark;
};
struct MarkRule {
  int step;
  std::initializer_list<SlotMark> marks;
  bool (*also)(const ZantNarrativeState&);
  const char* key;
};

// The mark paragraphs of the verbal comprehension, perceptual organization and
// working memory indexes, each in its order. The short forms of the first two
// stop before their last two rows (the subtest outside the index).
std::span<const MarkRule> VerbalComprehensionMarkRules();
std::span<const MarkRule> PerceptualOrganizationMarkRules();
std::span<const MarkRule> WorkingMemoryMarkRules();
inline constexpr std::size_t kShortFormCut = 2;
// Processing speed: both subtests unmarked.
const MarkRule& ProcessingSpeedEvenRule();
