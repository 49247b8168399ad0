/*
 * Checks the getter name lists, the answers of EmptyPhraseSource and TablePhraseSource, and how
 * rating reads a getter's words as a scale value. Each test builds its own source, and
 * TablePhraseSource's setters chain, so a case is set up in one statement before it is read.
 */
#include <gtest/gtest.h>

#include "phrase_getter_names.h"
#include "table_phrase_source.h"

namespace {

TEST(PhraseSource, GettersAreKnownByTheirNames) {
  // The text and truth lists together hold 214 names, so adding or removing a getter means
  // changing this count.
  EXPECT_EQ(PhraseGetterNames().size() + TruthGetterNames().size(), 214u);
  EXPECT_TRUE(std::is_sorted(PhraseGetterNames().begin(), PhraseGetterNames().end()));
  EXPECT_TRUE(std::is_sorted(TruthGetterNames().begin(), TruthGetterNames().end()));

  const EmptyPhraseSource empty;
  EXPECT_EQ(empty.text("GetReferralReasons"), "");
  EXPECT_FALSE(empty.truth("HasVisionDifficulty"));
  EXPECT_EQ(empty.clientAge(), 0);
  EXPECT_EQ(empty.highestEducation(PhraseSource::EducationRow::Client), std::nullopt);
  // The empty source answers "" for every name it is asked, so this misspelt name must be rejected
  // by text itself, before the source is asked.
  EXPECT_THROW(empty.text("GetReferalReasons"), std::invalid_argument);
  EXPECT_THROW(empty.text("HasVisionDifficulty"), std::invalid_argument) << "a truth getter answers no text";
  EXPECT_THROW(empty.truth("GetProblemVision"), std::invalid_argument);
}

TEST(TablePhraseSource, AnswersWhatWasSetAndFailsWhereAsked) {
  TablePhraseSource phrases;
  // One chained statement sets a text, a truth and the age.
  phrases.setText("GetEthnicity", "Hispanic").setTruth("HasHearingDifficulty", true).setClientAge(43);
  EXPECT_EQ(phrases.text("GetEthnicity"), "Hispanic");
  EXPECT_TRUE(phrases.isSet("GetEthnicity"));
  // A getter that was never set reads "", so isSet is false.
  EXPECT_FALSE(phrases.isSet("GetMedications"));
  EXPECT_TRUE(phrases.truth("HasHearingDifficulty"));
  EXPECT_FALSE(phrases.truth("HasMotorDifficulty"));
  EXPECT_EQ(phrases.clientAge(), 43);
  phrases.setHighestEducation(PhraseSource::EducationRow::Mother, 11);
  // Button 11 is "unknown", but it is still a chosen button, unlike the Father row, where no
  // button was chosen.
  EXPECT_EQ(phrases.highestEducation(PhraseSource::EducationRow::Mother), 11);
  EXPECT_EQ(phrases.highestEducation(PhraseSource::EducationRow::Father), std::nullopt);
  // The setter checks the name too, so a table cannot hold an answer for a getter that does not
  // exist.
  EXPECT_THROW(phrases.setText("GetEthnicityText", "x"), std::invalid_argument);
  // After failOn, reading the answer throws instead of answering.
  phrases.failOn("GetEthnicity");
  EXPECT_THROW(phrases.text("GetEthnicity"), std::runtime_error);
}

// A rating is read as the value of its scale's words; other words, the
// screen's captions among them, are no rating.
TEST(PhraseSource, AnswersARatingAsItsValue) {
  TablePhraseSource phrases;
  phrases.setText("GetReceptiveRepeat", "Occasionally")
      .setText("GetAffectEffort", "Signifcant")
      .setText("GetSpeechVolume", "very quiet")
      .setText("GetCorrectiveLenses", "worn but did not compensate adequately for vision problems")
      .setText("GetHearingAids", "worn but did not compensate adequately for vision problems");
  EXPECT_EQ(phrases.rating<ratings::Frequency>("GetReceptiveRepeat"), ratings::Frequency::Occasionally);
  // These words are not exactly the Severity scale's "Significant", so they give no rating.
  EXPECT_EQ(phrases.rating<ratings::Severity>("GetAffectEffort"), std::nullopt);
  EXPECT_EQ(phrases.rating<ratings::Severity>("GetMotorHands"), std::nullopt) << "not rated";
  // "very quiet" is at position 2 of the SpeechVolume words, which is VeryQuiet.
  EXPECT_EQ(phrases.rating<ratings::SpeechVolume>("GetSpeechVolume"), ratings::SpeechVolume::VeryQuiet);
  EXPECT_EQ(phrases.rating<ratings::AidUse>("GetCorrectiveLenses"), ratings::AidUse::WornButInadequate);
  // HearingAids is rated on the HearingAid scale, whose third words name hearing, so the vision
  // words match no position.
  EXPECT_EQ(phrases.rating<ratings::AidUse>("GetHearingAids"), std::nullopt) << "the words of the other aid";
  // GetReceptiveRepeat is rated on Frequency, and RatesOn<Severity> is true only for Severity.
  EXPECT_THROW(phrases.rating<ratings::Severity>("GetReceptiveRepeat"), std::invalid_argument) << "rated on another scale";
  EXPECT_THROW(phrases.rating<ratings::Frequency>("GetReferralReasons"), std::invalid_argument) << "no rating";
}

}  // namespace
