/*
 * Tests the hashing layer on its own: the stored form, case-insensitive matching, the cost written
 * into the hash, and the plain-text rows of older databases. Most tests hash at
 * LeastPasswordHashCost so that they run quickly, and one hashes at the default cost to check the
 * interactive parameters.
 */
#include "security/password_hash.h"

#include <gtest/gtest.h>

#include "testing/least_password_cost.h"

namespace {

TEST(PasswordHash, StoresAnArgon2idHashNeverThePassword) {
  const std::optional<QString> stored = HashPassword(QStringLiteral("Secret"), LeastPasswordHashCost());
  ASSERT_TRUE(stored.has_value());
  EXPECT_TRUE(stored->startsWith(QStringLiteral("$argon2id$")));
  // The search ignores case because the hash is made from the lower-cased text.
  EXPECT_FALSE(stored->contains(QStringLiteral("secret"), Qt::CaseInsensitive));
  EXPECT_TRUE(IsPasswordHash(*stored));
  // Salted: the same password never gives the same stored text twice.
  EXPECT_NE(*stored, HashPassword(QStringLiteral("Secret"), LeastPasswordHashCost()).value());
}

TEST(PasswordHash, MatchesWithoutRegardToLetterCase) {
  const std::optional<QString> stored = HashPassword(QStringLiteral("aBc12"), LeastPasswordHashCost());
  struct Case {
    const char* typed;
    PasswordMatch expected;
  };
  // Only letter case is ignored: a shorter password, a trailing space and the empty string all
  // fail against "aBc12".
  const Case cases[] = {
      {"abc12", PasswordMatch::Match}, {"ABC12", PasswordMatch::Match}, {"AbC12", PasswordMatch::Match},
      {"abc1", PasswordMatch::NoMatch}, {"abc12 ", PasswordMatch::NoMatch}, {"", PasswordMatch::NoMatch},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchPassword(QString::fromLatin1(c.typed), stored), c.expected) << c.typed;
}

// The stored form names its cost: 64 MiB (in KiB) and two passes.
TEST(PasswordHash, HashesAtTheInteractiveCostUnlessGivenAnother) {
  {
    const QString cheap = HashPassword(QStringLiteral("abc"), LeastPasswordHashCost()).value();
    // The cheap cost's parameters sit in this prefix. Verifying reads them back from the string,
    // so MatchPassword needs no cost argument.
    EXPECT_TRUE(cheap.startsWith(QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$"))) << cheap.toStdString();
    EXPECT_EQ(MatchPassword(QStringLiteral("ABC"), cheap), PasswordMatch::Match);
  }
  // With no cost given, the default argument applies, which is the interactive cost.
  const QString stored = HashPassword(QStringLiteral("abc")).value();
  EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$"))) << stored.toStdString();
}

TEST(PasswordHash, PlainPasswordsOfOlderRowsMatchAsLegacy) {
  struct Case {
    const char* typed;
    std::optional<QString> stored;
    PasswordMatch expected;
  };
  const Case cases[] = {
      {"SECRET", QStringLiteral("secret"), PasswordMatch::LegacyMatch},
      {"secret", QStringLiteral("secret"), PasswordMatch::LegacyMatch},
      {"secre", QStringLiteral("secret"), PasswordMatch::NoMatch},
      // No password stored: nothing matches, not even an empty password.
      {"", std::nullopt, PasswordMatch::NoMatch},
      {"", QString(), PasswordMatch::NoMatch},
      {"x", std::nullopt, PasswordMatch::NoMatch},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchPassword(QString::fromLatin1(c.typed), c.stored), c.expected) << c.typed;
  }
  // A plain password lacks the hash prefix, and that is how MatchPassword sends it to the legacy
  // comparison.
  EXPECT_FALSE(IsPasswordHash(QStringLiteral("secret")));
}

}  // namespace
