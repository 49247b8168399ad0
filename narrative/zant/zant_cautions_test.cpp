// The record of the cautions the ZANT-III part gives: which scores each bears
// on, where it stands, and how a sentence that presents a score names them.

#include <gtest/gtest.h>

#include <functional>

#include "zant_cautions.h"
#include "zant_narrative_state.h"

namespace {

using Place = ReferencePlace;
using Scope = CautionScope;

// Each case sets a history, an FSIQ reading and two scale scores. It then checks CautionReference
// for seven pairs of scope and place, and checks that EndorsementKey picks the twin exactly when
// the matching reference is not empty.
TEST(ZantCautions, EachScoreNamesTheCautionsThatBearOnItWhereTheyStand) {
  // client labels the failure output. The six strings are the expected references, where an empty
  // string means no caution bears on that score.
  const struct {
    const char* client;
    // Applied to a fresh state before the FSIQ reading and the scores are set.
    std::function<void(ZantNarrativeState&)> history;
    // Given as 0, 1 or 2; LanguageCautionGiven counts 1 and 2 as a read FSIQ.
    int interpretable;
    // A score above zero counts as reported. Zero for both also leaves SubtestCount at zero.
    double vScore, pScore;
    // What a sentence on the FSIQ before the caution paragraphs, on each
    // scale among the scale descriptions, and on each score after them says.
    QString fsiqBefore, verbalWith, performanceWith, fsiqAfter, verbalAfter, performanceAfter;
  } cases[] = {
      {"nothing noted", [](ZantNarrativeState&) {}, 1, 100, 100, "", "", "", "", "", ""},
      {"affect", [](ZantNarrativeState& s) { s.AffectFlag = true; }, 1, 60, 60,
       "the caution about affect and motivation given below",
       "the caution about affect and motivation given above",
       "the caution about affect and motivation given above",
       "the caution about affect and motivation given above",
       "the caution about affect and motivation given above",
       "the caution about affect and motivation given above"},
      // Instructions are spoken for every subtest, the verbal items too.
      {"hearing", [](ZantNarrativeState& s) { s.HearingFlag = true; }, 1, 93, 93,
       "the caution about hearing given below", "the caution about hearing given above",
       "the caution about hearing given above", "the caution about hearing given above",
       "the caution about hearing given above", "the caution about hearing given above"},
      {"vision and motor skills", [](ZantNarrativeState& s) { s.VisionFlag = s.MotorFlag = true; }, 0, 120, 73,
       "the caution about vision and motor skills given below", "",
       "the caution about vision and motor skills given above",
       "the caution about vision and motor skills given above", "",
       "the caution about vision and motor skills given above"},
      {"speech with a receptive problem, and affect",
       [](ZantNarrativeState& s) { s.SpeechFlag = s.ReceptiveFlag = s.AffectFlag = true; }, 2, 90, 100,
       "the cautions about speech, about receptive language and about affect and motivation given below",
       "the cautions about speech, about receptive language and about affect and motivation given above",
       "the caution about affect and motivation given above",
       "the cautions about speech, about receptive language and about affect and motivation given above",
       "the cautions about speech, about receptive language and about affect and motivation given above",
       "the caution about affect and motivation given above"},
      // The language caution follows the comparison of the scales.
      {"English a difficulty, Arabic dominant",
       [](ZantNarrativeState& s) {
         // The English caution reaches both scales and stands with the blocks, so the WithScales
         // references name it above.
         s.EnglishFlag = true;
         // The case expects this alone to bring the language background caution once scores are
         // reported. Being placed after the comparison, that caution is named below with the
         // scales.
         s.Language.otherDominantLanguage = "Arabic";
       },
       0, 86, 107, "the cautions about English and about language background given below",
       "the caution about English given above and the caution about language background given below",
       "the caution about English given above and the caution about language background given below",
       "the cautions about English and about language background given above",
       "the cautions about English and about language background given above",
       "the cautions about English and about language background given above"},
      // English noted during testing is not history: no language background caution.
      {"English a difficulty, nothing in the history", [](ZantNarrativeState& s) { s.EnglishFlag = true; }, 1, 90, 95,
       "the caution about English given below", "the caution about English given above",
       "the caution about English given above", "the caution about English given above",
       "the caution about English given above", "the caution about English given above"},
      {"schooled abroad, FSIQ interpreted", [](ZantNarrativeState& s) { s.Language.schooledAbroad = true; }, 1, 100,
       100, "the caution about language background given below",
       "the caution about language background given below", "the caution about language background given below",
       "the caution about language background given above", "the caution about language background given above",
       "the caution about language background given above"},
      // Without an interpreted FSIQ the language caution stands after one scale's scores as well.
      {"Spanish dominant, FSIQ not interpreted, no performance score",
       [](ZantNarrativeState& s) { s.Language.otherDominantLanguage = "Spanish"; }, 0, 95, 0,
       "the caution about language background given below", "the caution about language background given below",
       "the caution about language background given below", "the caution about language background given above",
       "the caution about language background given above", "the caution about language background given above"},
      // Without any ZANT-III score there is nothing to weigh.
      {"Spanish dominant, no ZANT-III score",
       [](ZantNarrativeState& s) { s.Language.otherDominantLanguage = "Spanish"; }, 0, 0, 0, "", "", "", "", "", ""},
      {"every difficulty",
       [](ZantNarrativeState& s) {
         // Every flag except ReceptiveFlag. Vision and motor together give one topic, "vision and
         // motor skills", while speech and expressive language stay separate topics.
         s.VisionFlag = s.MotorFlag = s.EnglishFlag = s.HearingFlag = s.SpeechFlag = s.ExpressiveFlag = true;
         // schooledAbroad supplies the history reason for the language caution, so every reference
         // ends with it.
         s.AffectFlag = s.Language.schooledAbroad = true;
       },
       1, 100, 100,
       "the cautions about vision and motor skills, about English, about hearing, about speech, about expressive language, about "
       "affect and motivation and about language background given below",
       "the cautions about English, about hearing, about speech, about expressive language and about affect and motivation given "
       "above and the caution about language background given below",
       "the cautions about vision and motor skills, about English, about hearing and about affect and motivation "
       "given above and the caution about language background given below",
       "the cautions about vision and motor skills, about English, about hearing, about speech, about expressive language, about "
       "affect and motivation and about language background given above",
       "the cautions about English, about hearing, about speech, about expressive language, about affect and motivation and about "
       "language background given above",
       "the cautions about vision and motor skills, about English, about hearing, about affect and motivation and "
       "about language background given above"},
  };
  for (const auto& c : cases) {
    ZantNarrativeState s;
    // Every case with a score gets 11 subtests. The case with neither score gets none, so nothing
    // is reported and no language caution follows.
    s.SubtestCount = c.vScore > 0 || c.pScore > 0 ? 11 : 0;
    c.history(s);
    s.FSIQInterpretable = c.interpretable;
    s.VScore = c.vScore;
    s.PScore = c.pScore;
    // Worked out once for each case and shared by every reference and key checked below.
    const std::vector<ZantCaution> cautions = ZantCautions(s);
    // BeforeCautions puts every caution below, whatever its reach.
    EXPECT_EQ(CautionReference(cautions, Scope::FullScale, Place::BeforeCautions), c.fsiqBefore) << c.client;
    EXPECT_EQ(CautionReference(cautions, Scope::Verbal, Place::WithScales), c.verbalWith) << c.client;
    EXPECT_EQ(CautionReference(cautions, Scope::Performance, Place::WithScales), c.performanceWith) << c.client;
    // AfterCautions puts every caution above, including the language caution.
    EXPECT_EQ(CautionReference(cautions, Scope::FullScale, Place::AfterCautions), c.fsiqAfter) << c.client;
    EXPECT_EQ(CautionReference(cautions, Scope::Verbal, Place::AfterCautions), c.verbalAfter) << c.client;
    EXPECT_EQ(CautionReference(cautions, Scope::Performance, Place::AfterCautions), c.performanceAfter) << c.client;
    // The working-memory subtests are spoken tasks: the verbal scores' cautions bear on the WMI.
    EXPECT_EQ(CautionReference(cautions, Scope::WorkingMemory, Place::AfterCautions), c.verbalAfter) << c.client;

    // A sentence that presents a score is written with its cautions exactly when some bear on that score.
    for (const auto& [key, twin, reference] :
         {std::tuple{"ZANT1030", "ZANT1031", c.fsiqBefore}, {"ZANT2165", "ZANT2167", c.verbalWith},
          {"ZANT2166", "ZANT2168", c.performanceWith}, {"ZANT508", "ZANT509", c.performanceAfter},
          {"SUM122", "SUM322", c.fsiqAfter}, {"SUM116", "SUM316", c.verbalAfter},
          {"SUM119", "SUM319", c.performanceAfter}, {"SUM124", "SUM324", c.fsiqAfter}}) {
      // For example, in the vision and motor case verbalWith is empty, so ZANT2165 stays as it is,
      // while ZANT2166 becomes ZANT2168. SUM124 follows the FullScale reference, as its table row
      // says.
      EXPECT_EQ(EndorsementKey(key, s), reference.isEmpty() ? key : twin) << c.client << " " << key;
    }
  }
  // ZANT2110 is in neither endorsement table, so it comes back unchanged even with a caution that
  // reaches every score.
  EXPECT_EQ(EndorsementKey("ZANT2110", ZantNarrativeState{.AffectFlag = true}), "ZANT2110") << "not a summary";
}

// The language caution is given whenever the part reports ZANT-III scores,
// beside a comparison of both scales or after one scale's scores alone.
TEST(ZantCautions, TheLanguageCautionIsGivenWheneverThePartReportsScores) {
  // Each case gives the FSIQ reading, the two scale scores, the subtest count and whether the
  // caution is expected.
  const struct {
    int interpretable;
    double vScore, pScore;
    int subtests;
    bool given;
  } cases[] = {{1, 100, 100, 11, true}, {2, 100, 0, 11, true}, {0, 100, 90, 11, true}, {0, 100, 0, 6, true},
               {0, 0, 90, 5, true},     {0, 0, 0, 3, true},     {0, 0, 0, 0, false}};
  // Every case but the last reports something. {0, 0, 0, 3} shows that subtests alone are enough,
  // and only {0, 0, 0, 0} gives no caution.
  for (const auto& c : cases) {
    ZantNarrativeState s;
    // The history reason stays fixed, so only the reported scores vary between cases.
    s.Language.schooledAbroad = true;
    s.FSIQInterpretable = c.interpretable;
    s.VScore = c.vScore;
    s.PScore = c.pScore;
    s.SubtestCount = c.subtests;
    EXPECT_EQ(LanguageCautionGiven(s), c.given) << c.interpretable << " " << c.vScore << " " << c.pScore;
    // Clears the language history while keeping the scores. The caution is then expected to be
    // absent even where scores are reported.
    s.Language = {};
    EXPECT_FALSE(LanguageCautionGiven(s)) << "nothing in the history";
  }
}

}  // namespace
