/*
 * Lower-cases each password, hashes it with libsodium's Argon2id string functions at a given cost,
 * and checks typed passwords against either that hash or a plain lower-case value left by older
 * rows. Hashing, comparing and verifying all go through PasswordBytes, so they treat letter case
 * alike.
 */
#include "security/password_hash.h"

#include <sodium.h>

#include <QByteArray>

#include <cstring>

namespace {

bool SodiumReady() {
  // A function-local static runs sodium_init once. A failure is remembered, and from then on
  // hashing gives nullopt and hash matching gives NoMatch.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// The text is lower-cased before encoding, which is what makes "Abc" and "aBC" the same password.
QByteArray PasswordBytes(const QString& password) { return password.toLower().toUtf8(); }

}  // namespace

PasswordHashCost InteractivePasswordHashCost() {
  return {.passes = crypto_pwhash_OPSLIMIT_INTERACTIVE, .memoryBytes = crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

bool SamePassword(const QString& typed, const QString& retyped) {
  return PasswordBytes(typed) == PasswordBytes(retyped);
}

std::optional<QString> HashPassword(const QString& password, PasswordHashCost cost) {
  if (!SodiumReady()) return std::nullopt;
  const QByteArray bytes = PasswordBytes(password);
  char hashed[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hashed, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                        cost.passes, cost.memoryBytes) != 0) {
    return std::nullopt;
  }
  return QString::fromLatin1(hashed);
}

bool IsPasswordHash(const QString& stored) {
  return stored.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX));
}

bool HasStoredPassword(const std::optional<QString>& stored) { return stored.has_value() && !stored->isEmpty(); }

PasswordMatch MatchPassword(const QString& typed, const std::optional<QString>& stored) {
  if (!HasStoredPassword(stored)) return PasswordMatch::NoMatch;
  if (IsPasswordHash(*stored)) {
    if (!SodiumReady()) return PasswordMatch::NoMatch;
    const QByteArray hash = stored->toLatin1();
    const QByteArray bytes = PasswordBytes(typed);
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size())) == 0
               ? PasswordMatch::Match
               : PasswordMatch::NoMatch;
  }
  // A plain row is compared exactly as stored against the lower-cased typed text, so a stored
  // value that contains capitals never matches.
  return typed.toLower() == *stored ? PasswordMatch::LegacyMatch : PasswordMatch::NoMatch;
}
