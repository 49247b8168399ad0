/*
 * Tests the scoring library wrapper against the real library file built beside the tests. They
 * check that opening it leaves no listed export unbound, and that a bad path yields an error text
 * and reports every export missing. A last test calls setters and getters through K32 and
 * K32_TEXT.
 */
#include "scoring_library.h"

#include <gtest/gtest.h>

namespace {

const QString kLibraryPath = QStringLiteral(TORVA_BIN_DIR "/libKestrin32.so");

TEST(ScoringLibrary, BindsEveryListedExport) {
  QString error;
  ASSERT_TRUE(ScoringLibrary::Open(kLibraryPath, &error)) << error.toStdString();
  EXPECT_TRUE(ScoringLibrary::MissingExports().empty());
}

TEST(ScoringLibrary, OpeningAMissingFileSaysWhy) {
  QString error;
  EXPECT_FALSE(ScoringLibrary::Open(QStringLiteral("/nonexistent/libKestrin32.so"), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(ScoringLibrary::IsOpen());
  EXPECT_FALSE(ScoringLibrary::MissingExports().empty());
}

TEST(ScoringLibrary, CallsTextAndNumberExportsByName) {
  ASSERT_TRUE(ScoringLibrary::Open(kLibraryPath, nullptr));
  K32(ResetDemografData)();
  // The first name goes in as Latin-1 bytes; the test expects the full name back as a QString with
  // the same ö and a space between the names.
  K32(SetCaseFirstName)(ScoringTextArg(QStringLiteral("J\u00f6rg")).constData());
  K32(SetCaseLastName)("Ek");
  EXPECT_EQ(K32_TEXT(GetCaseFullName), QStringLiteral("J\u00f6rg Ek"));
  K32(SetCaseSexValue)(0);
  EXPECT_EQ(K32(GetCaseSexValue)(), 0);
}

}  // namespace
