/*
 * Supplies libsodium's minimum pwhash pass and memory limits as both the least and the program's
 * hash cost.
 */
#include "testing/least_password_cost.h"

#include <sodium.h>

PasswordHashCost LeastPasswordHashCost() {
  return {.passes = crypto_pwhash_OPSLIMIT_MIN, .memoryBytes = crypto_pwhash_MEMLIMIT_MIN};
}

PasswordHashCost ProgramPasswordHashCost() { return LeastPasswordHashCost(); }
