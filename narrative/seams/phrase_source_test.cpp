#include <gtest/gtest.h>

#include "phrase_getter_names.h"
#include "table_phrase_source.h"

namespace {

TEST(PhraseSource, GettersAreKnownByTheirNames) {
  EXPECT_EQ(PhraseGetterNames().size() + TruthGetterNames().size(), 214u);
  EXPECT_TRUE(std::is_sorted(PhraseGetterNames().begin(), PhraseGetterNames().end()));
  EXPECT_TRUE(std::is_sorted(TruthGetterNames().begin(), TruthGetterNames().end()));

  const EmptyPhraseSource empty;
  EXPECT_EQ(empty.text("GetReferralReasons"), "");
  EXPECT_FALSE(empty.truth("HasVisionDifficulty"));
  EXPECT_EQ(empty.clientAge(), 0);
  EXPECT_EQ(empty.highestEducation(PhraseSource::EducationRow::Client), std::nullopt);
  EXPECT_THROW(empty.text("GetReferalReasons"), std::invalid_argument);
  EXPECT_THROW(empty.text("HasVisionDifficulty"), std::invalid_argument) << "a truth getter answers no text";
  EXPECT_THROW(empty.truth("GetProblemVision"), std::invalid_argument);
}

TEST(TablePhraseSource, AnswersWhatWasSetAndFailsWhereAsked) {
  TablePhraseSource phrases;
  phrases.setText("GetEthnicity", "Hispanic").setTruth("HasHearingDifficulty", true).setClientAge(43);
  EXPECT_EQ(phrases.text("GetEthnicity"), "Hispanic");
  EXPECT_TRUE(phrases.isSet("GetEthnicity"));
  EXPECT_FALSE(phrases.isSet("GetMedications"));
  EXPECT_TRUE(phrases.truth("HasHearingDifficulty"));
  EXPECT_FALSE(phrases.truth("HasMotorDifficulty"));
  EXPECT_EQ(phrases.clientAge(), 43);
  phrases.setHighestEducation(PhraseSource::EducationRow::Mother, 11);
  EXPECT_EQ(phrases.highestEducation(PhraseSource::EducationRow::Mother), 11);
  EXPECT_EQ(phrases.highestEducation(PhraseSource::EducationRow::Father), std::nullopt);
  EXPECT_THROW(phrases.setText("GetEthnicityText", "x"), std::invalid_argument);
  phrases.failOn("GetEthnicity");
  EXPECT_THROW(phrases.text("GetEthnicity"), std::runtime_error);
}

}  // namespace
