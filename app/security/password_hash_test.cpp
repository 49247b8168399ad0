#include "security/password_hash.h"

#include <gtest/gtest.h>

namespace {

TEST(PasswordHash, StoresAnArgon2idHashNeverThePassword) {
  const std::optional<QString> stored = HashPassword(QStringLiteral("Secret"));
  ASSERT_TRUE(stored.has_value());
  EXPECT_TRUE(stored->startsWith(QStringLiteral("$argon2id$")));
  EXPECT_FALSE(stored->contains(QStringLiteral("secret"), Qt::CaseInsensitive));
  EXPECT_TRUE(IsPasswordHash(*stored));
  // Salted: the same password never gives the same stored text twice.
  EXPECT_NE(*stored, HashPassword(QStringLiteral("Secret")).value());
}

TEST(PasswordHash, MatchesWithoutRegardToLetterCase) {
  const std::optional<QString> stored = HashPassword(QStringLiteral("aBc12"));
  struct Case {
    const char* typed;
    PasswordMatch expected;
  };
  const Case cases[] = {
      {"abc12", PasswordMatch::Match}, {"ABC12", PasswordMatch::Match}, {"AbC12", PasswordMatch::Match},
      {"abc1", PasswordMatch::NoMatch}, {"abc12 ", PasswordMatch::NoMatch}, {"", PasswordMatch::NoMatch},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchPassword(QString::fromLatin1(c.typed), stored), c.expected) << c.typed;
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
  EXPECT_FALSE(IsPasswordHash(QStringLiteral("secret")));
}

}  // namespace
