#pragma once

#include <exception>

#include "prompter.h"

// The prompter through which the program shows every message box. Start-up
// installs the Qt boxes; tests install a ScriptedPrompter.
Prompter& Messages();
void InstallMessages(Prompter* prompter);

// A failure's own text followed by where it happened (" in frmOpenCase Load event."), as a warning.
void TellError(const std::exception& error, const char* where);

// Takes back every busy pointer, so that a message box shows the normal one.
void RestoreNormalPointer();
