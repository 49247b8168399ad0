#include "security/password_hash.h"

// Linked into the program only: every password it stores costs an interactive login's hash.
PasswordHashCost ProgramPasswordHashCost() { return InteractivePasswordHashCost(); }
