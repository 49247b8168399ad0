#pragma once

#include <QString>

// Asks for the export file, proposing `proposed`: the path chosen, or the
// empty text when the user cancels. For a file that exists the user is asked
// whether to overwrite it; No proposes the same name with "_1.DAT" in place
// of its last four characters, and asks again.
QString GetExportFileName(const QString& proposed);
