// The cautionary part: which paragraphs the conditions noted during testing give.

#include "mox_cautionary_part.h"

#include <gtest/gtest.h>

#include "recording_paragraph_sink.h"
#include "scripted_prompter.h"
#include "table_phrase_source.h"
#include "table_score_source.h"

namespace {

struct CautionCase {
  // Letters of the conditions noted: V H E M s x r a; o: the session was
  // recorded; L: Spanish the dominant language; A: schooled abroad.
  const char* conditions;
  QStringList keys;
  QStringList areas = {};  // what the summary is told the part cautioned about
};

// The answers for the letters: V, H, E, M from the caution tests, s, x, r, a as marks.
TablePhraseSource PhrasesFor(const char* conditions) {
  TablePhraseSource phrases;
  const QString noted = QString::fromLatin1(conditions);
  phrases.setTruth("HasVisionDifficulty", noted.contains('V'))
      .setTruth("HasHearingDifficulty", noted.contains('H'))
      .setTruth("HasEnglishDifficulty", noted.contains('E'))
      .setTruth("HasMotorDifficulty", noted.contains('M'));
  if (noted.contains('s')) phrases.setText("GetProblemSpeech", "X");
  if (noted.contains('x')) phrases.setText("GetProblemExpressive", "X");
  if (noted.contains('r')) phrases.setText("GetProblemReceptive", "X");
  if (noted.contains('a')) phrases.setText("GetProblemAffect", "X");
  if (noted.contains('o')) phrases.setText("GetTimeOfArrival", "on time");
  if (noted.contains('L')) phrases.setText("GetDominantLanguage", "Spanish");
  if (noted.contains('A')) phrases.setText("GetClientEducOutsideCountry", "X");
  return phrases;
}

QStringList CautionKeys(const PhraseSource& phrases, ScriptedPrompter& prompter, NarrativeStates& states) {
  RecordingParagraphSink sink;
  TableScoreSource scores;
  const NarrativeSources sources{.scores = scores, .phrases = phrases};
  const NarrativeWriters writers;
  NarrativeContext context{
      .sink = sink, .tokens = sink, .sources = sources, .states = states, .writers = writers, .prompter = prompter};
  EXPECT_TRUE(WriteCautionaryPart(context));
  return sink.keys();
}

QStringList CautionKeys(const PhraseSource& phrases, ScriptedPrompter& prompter) {
  NarrativeStates states;
  return CautionKeys(phrases, prompter, states);
}

TEST(MoxCautionaryPart, ParagraphsForTheConditionsNoted) {
  const CautionCase cases[] = {
      {"o", {"mox7000", "MOX7001"}},
      {"", {"mox7000", "MOX7002"}},  // no difficulty only where the session's observations were recorded
      {"H", {"mox7000", "MOX7010"}},
      {"a", {"mox7000", "MOX7150"}},
      {"Vsa", {"mox7000", "MOX7005", "MOX7115", "MOX7080", "MOX7140"}},
      {"VHEM", {"mox7000", "MOX7075"}},
      {"HME", {"mox7000", "MOX7070"}},
      {"s", {"mox7000", "MOX7080"}},
      {"x", {"mox7000", "MOX7085"}},
      {"r", {"mox7000", "MOX7090"}},
      {"sxr", {"mox7000", "MOX7110"}},
      {"Ma", {"mox7000", "MOX7020", "MOX7120"}},
      {"xra", {"mox7000", "MOX7105", "MOX7130"}},
      {"VHEMsxra", {"mox7000", "MOX7075", "MOX7115", "MOX7110", "MOX7140"}},
      // The language background the history records: stories and word lists
      // are English verbal material, so no "standard conditions" with it.
      {"oL", {"mox7000", "MOX7016"}, {"language background"}},
      {"oA", {"mox7000", "MOX7016"}, {"language background"}},
      {"oE", {"mox7000", "MOX7015"}, {"English"}},
      {"A", {"mox7000", "MOX7016", "MOX7002"}, {"language background"}},
      // Named as every part of the report names them, in the one order.
      {"HELAa", {"mox7000", "MOX7040", "MOX7016", "MOX7120"},
       {"English", "hearing", "affect and motivation", "language background"}},
      {"VMxr", {"mox7000", "MOX7035", "MOX7115", "MOX7105"},
       {"vision and motor skills", "expressive and receptive language"}},
      {"sr", {"mox7000", "MOX7100"}, {"speech", "receptive language"}},
  };
  for (const CautionCase& c : cases) {
    ScriptedPrompter prompter;
    NarrativeStates states;
    EXPECT_EQ(CautionKeys(PhrasesFor(c.conditions), prompter, states), c.keys) << c.conditions;
    EXPECT_TRUE(prompter.asked().empty()) << c.conditions;
    if (!c.areas.isEmpty()) {
      EXPECT_EQ(states.mox.CautionAreas, c.areas) << c.conditions;
    }
  }
}

TEST(MoxCautionaryPart, TheLanguageHistoryNamesTheFactsRecordedAndNotTheEnglishNotedInTesting) {
  ScriptedPrompter prompter;
  NarrativeStates states;
  CautionKeys(PhrasesFor("oLAE"), prompter, states);
  EXPECT_EQ(states.mox.LanguageHistory,
            "a dominant language other than English (Spanish) and schooling outside the country");
  NarrativeStates none;
  EXPECT_EQ(CautionKeys(PhrasesFor("o"), prompter, none), QStringList({"mox7000", "MOX7001"}));
  EXPECT_TRUE(none.mox.CautionAreas.isEmpty());
}

TEST(MoxCautionaryPart, AConditionThatCannotBeReadIsReportedAndThePartGoesOn) {
  TablePhraseSource phrases = PhrasesFor("Hs");
  phrases.failOn("HasVisionDifficulty");
  ScriptedPrompter prompter;
  EXPECT_EQ(CautionKeys(phrases, prompter), QStringList({"mox7000", "MOX7010", "MOX7115", "MOX7080"}));
  ASSERT_EQ(prompter.asked().size(), 1u);
  EXPECT_EQ(prompter.asked()[0].text, "Error in WriteCautionaryPart function in modMoxdInterp");
  EXPECT_EQ(prompter.asked()[0].icon, MessageIcon::Information);
}

}  // namespace
