#pragma once

#include <QString>

// The score import, reached only through a menu entry that stays hidden: every
// line of a file of the scoring library's data-export lines becomes a new
// stored case. It writes to the case database only.

// The number of raw-score rows the running import has stored.
inline int gImportCount = 0;

// The open dialog with the proposed name, default extension and filter; the
// chosen path, or the empty text when the user cancels.
QString GetImportFileName(const QString& fileName, const QString& defaultExtension, const QString& filter);

// Imports the file in one transaction. The first line's comma count decides
// the battery (60 or fewer ZANT-III, more MOX-III) and the fields of every
// line. Each line gives a whole case with the next case id: its client,
// examiner and option rows (the logged-in user's defaults for new clients)
// and both raw-score rows. A line that cannot be read or stored stops the
// import, nothing of the file is kept, and the message names the line and the
// reason. Lines end with LF or CR LF and are read as Latin-1. True when the
// file was imported.
bool ImportDat(const QString& path);

// File > Import Database: asks for the file and imports it.
void ImportScoreFileCommand();
