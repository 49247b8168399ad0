#pragma once

#include "file_chooser.h"

// The file chooser through which the program shows every file dialog.
// Start-up installs the Qt dialogs; tests install a ScriptedFileChooser.
FileChooser& FileDialogs();
void InstallFileDialogs(FileChooser* chooser);
