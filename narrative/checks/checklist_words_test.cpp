// Check-list answers in the words of a sentence.

#include <gtest/gtest.h>

#include "checklist_words.h"

namespace {

// The three-part group shows JoinedList with " or " placing commas before all but the last item;
// the brain-insult case has no slash group and no dangling join, so it is unchanged.
TEST(ChecklistWords, SlashesAndPluralMarksBecomeWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"social/emotional problems", "social or emotional problems"},
      {"vocational/rehabilitation/legal issues", "vocational, rehabilitation or legal issues"},
      {"suspected/known alcohol use and psychiatric disorder(s)", "suspected or known alcohol use and psychiatric disorders"},
      {"competency re: criminal court proceedings", "competency regarding criminal court proceedings"},
      {"visual-motor coordination problems", "visual-motor coordination problems"},
      // An empty other text leaves the getter's join at the end.
      {"expressive language and ", "expressive language"},
      {"brain insult (e.g., toxic, metabolic, cerebral vascular)", "brain insult (e.g., toxic, metabolic, cerebral vascular)"},
      {"", ""},
  };
  for (const auto& [answer, words] : cases) EXPECT_EQ(ChecklistWords(answer), words) << answer;
}

// The fourth answer splits on ", " and " and " into three labels; the second becomes "vocational,
// rehabilitation or legal issues", whose comma switches the joins to "; " and "; and ". The last
// answer has no such comma and keeps its plain list.
TEST(ChecklistWords, LabelsWithACommaOfTheirOwnAreKeptApart) {
  const std::pair<const char*, const char*> cases[] = {
      {"language problems", "language problems"},
      {"school-related problems and social/emotional problems", "school-related problems and social or emotional problems"},
      {"vocational/rehabilitation/legal issues", "vocational, rehabilitation or legal issues"},
      {"social/emotional problems, vocational/rehabilitation/legal issues and physical problems",
       "social or emotional problems; vocational, rehabilitation or legal issues; and physical problems"},
      {"school-related problems, language problems and physical problems",
       "school-related problems, language problems and physical problems"},
  };
  for (const auto& [answer, words] : cases) EXPECT_EQ(ChecklistLabelsWords(answer), words) << answer;
}

}  // namespace
