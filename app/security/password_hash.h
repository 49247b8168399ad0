#pragma once

#include <QString>

#include <cstddef>
#include <optional>

// Stored passwords. A password is lower-cased, then kept as a libsodium
// Argon2id hash string. Rows from older databases may still hold the plain
// lower-case password; such a value is told apart by the hash prefix, which no
// password of at most six characters can begin with.

// Whether two typed passwords are the same password, as the login compares
// them: without regard to letter case.
bool SamePassword(const QString& typed, const QString& retyped);

// What making one hash costs: Argon2id passes over this much memory. The
// cost is written into the stored form, so checking a password against it
// costs the same again.
struct PasswordHashCost {
  unsigned long long passes = 0;
  std::size_t memoryBytes = 0;
};

// libsodium's cost for interactive logins.
PasswordHashCost InteractivePasswordHashCost();

// The cost at which the program stores passwords. Each executable links one
// definition of it: the program the interactive cost
// (program_password_cost.cpp), the test executables a cheap one from their
// testing library. Nothing linked into the program can lower it.
PasswordHashCost ProgramPasswordHashCost();

// The stored form of a password; nullopt when hashing failed (out of memory).
std::optional<QString> HashPassword(const QString& password, PasswordHashCost cost = InteractivePasswordHashCost());

bool IsPasswordHash(const QString& stored);

// Whether a stored value holds a password at all (Null and "" do not).
bool HasStoredPassword(const std::optional<QString>& stored);

enum class PasswordMatch {
  NoMatch,
  Match,        // a hash that matches
  LegacyMatch,  // a plain stored password that matches: replace it by its hash
};

PasswordMatch MatchPassword(const QString& typed, const std::optional<QString>& stored);
