/*
 * Opens the built scoring library and checks that the source calls its getters by name and refuses
 * bad requests. The first test sets case fields through the library and reads them back through
 * the source. The second expects std::invalid_argument for an unknown name, a wrong argument count
 * and each wrong kind.
 */
#include "library/library_score_source.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "library/scoring_library.h"

namespace {

TEST(LibraryScoreSource, CallsTheLibraryGetterByName) {
  ASSERT_TRUE(ScoringLibrary::Open(QStringLiteral(TORVA_BIN_DIR "/libKestrin32.so"), nullptr));
  K32(ResetDemografData)();
  K32(SetCaseFirstName)("Ann");
  K32(SetCaseLastName)("Lee");
  K32(SetCaseSexValue)(0);
  const LibraryScoreSource source;

  EXPECT_EQ(source.text("GetCaseFullName"), "Ann Lee");
  EXPECT_EQ(source.number("GetCaseSexValue"), 0.0);
  EXPECT_EQ(source.text("GetZantSubtestAbrev", {0}), K32_TEXT(GetZantSubtestAbrev, 0));
}

TEST(LibraryScoreSource, RefusesUnknownNamesWrongArgumentCountsAndWrongKinds) {
  ASSERT_TRUE(ScoringLibrary::Open(QStringLiteral(TORVA_BIN_DIR "/libKestrin32.so"), nullptr));
  const LibraryScoreSource source;

  EXPECT_THROW(source.text("GetNoSuchScore"), std::invalid_argument);
  EXPECT_THROW(source.text("GetZantScaledScore", {1, 2}), std::invalid_argument);
  EXPECT_THROW(source.number("GetCaseFullName"), std::invalid_argument);
  EXPECT_THROW(source.text("GetCaseSexValue"), std::invalid_argument);
}

}  // namespace
