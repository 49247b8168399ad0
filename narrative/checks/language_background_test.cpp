#include <gtest/gtest.h>

#include "language_background.h"
#include "table_phrase_source.h"
#include "unreadable_answers.h"

namespace {

// Each fact of the language background stands on its own answer: one that
// cannot be read while a report is built is not recorded, the others count.
TEST(LanguageBackground, AFactWhoseAnswerCannotBeReadLeavesTheOthers) {
  struct Case {
    const char* failing;
    QString language;
    bool english;
    bool abroad;
  };
  const Case cases[] = {
      {"GetDominantLanguage", "", true, true},
      {"HasEnglishDifficulty", "Spanish", false, true},
      {"GetClientEducOutsideCountry", "Spanish", true, false},
  };
  for (const Case& c : cases) {
    TablePhraseSource answers;
    answers.setText("GetDominantLanguage", "Spanish")
        .setTruth("HasEnglishDifficulty", true)
        .setText("GetClientEducOutsideCountry", "X")
        .failOn(c.failing);
    UnreadableAnswers unreadable;
    const NotingPhraseSource phrases(answers, unreadable);
    const LanguageBackground facts = ReadLanguageBackground(phrases);
    EXPECT_EQ(facts.otherDominantLanguage, c.language) << c.failing;
    EXPECT_EQ(facts.englishDifficulty, c.english) << c.failing;
    EXPECT_EQ(facts.schooledAbroad, c.abroad) << c.failing;
    EXPECT_EQ(unreadable.getters(), QStringList({c.failing}));
  }
}

}  // namespace
