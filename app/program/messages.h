#pragma once

#include "prompter.h"

// The prompter through which the program shows every message box. Start-up
// installs the Qt boxes; tests install a ScriptedPrompter.
Prompter& Messages();
void InstallMessages(Prompter* prompter);

// Takes back every busy pointer, so that a message box shows the normal one.
void RestoreNormalPointer();
