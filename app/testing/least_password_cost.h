#pragma once

#include "security/password_hash.h"

// The least cost libsodium accepts. Test executables link it as the program's
// cost (ProgramPasswordHashCost): they need stored hashes, not strong ones, and
// start the program many times.
PasswordHashCost LeastPasswordHashCost();
