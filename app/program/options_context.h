#pragma once

#include "options/options_store.h"

// The options store's view of the program: the case database, the case in
// hand, the logged-in user, new-client mode and the program's prompter.
OptionsContext ProgramOptionsContext();
