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
    bool abroad;
  };
  const Case cases[] = {
      {"GetDominantLanguage", "", true},
      {"GetClientEducOutsideCountry", "Spanish", false},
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
    EXPECT_EQ(facts.schooledAbroad, c.abroad) << c.failing;
    EXPECT_EQ(unreadable.getters(), QStringList({c.failing}));
  }
}

// English noted during testing is an observation of the session, not a fact
// of the history: alone it gives no language background.
TEST(LanguageBackground, EnglishNotedDuringTestingIsNotHistory) {
  TablePhraseSource answers;
  answers.setTruth("HasEnglishDifficulty", true).setText("GetProblemEnglish", "X");
  const LanguageBackground facts = ReadLanguageBackground(answers);
  EXPECT_FALSE(facts.any());
  EXPECT_EQ(facts.phrase(), "");
}

}  // namespace
