/*
 * Defines the options in force and the new-client editing flag.
 */
#include "option_set.h"

OptionSet gOptions;
bool gOptionsForNewClients = false;
