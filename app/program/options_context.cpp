#include "program/options_context.h"

#include "options/option_set.h"
#include "program/globals.h"
#include "program/messages.h"

// Built from the program's globals; CaseDatabase() throws DbError when the database is not open.
OptionsContext ProgramOptionsContext() {
  return OptionsContext{CaseDatabase(), gCaseID, gUserName, gOptionsForNewClients, Messages()};
}
