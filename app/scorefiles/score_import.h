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

// Imports the file in one transaction: all of it or, when any line cannot
// be imported, nothing, and the one message names the line and the reason. The
// first line's field count tells the battery (60 ZANT-III, 173 MOX-III; with
// any other count the file is no score file), and every line must have as
// many. Each line gives a whole case with the next case id: its client,
// examiner and option rows (the logged-in user's defaults for new clients) and
// both raw-score rows; a line of nothing but commas is passed over. Each
// ZANT-III raw score and each date is checked as the scoring library checks
// what a user types, and each name as the screens take it; the library is
// given back the case in hand afterwards. The MOX-III scores of a line are sums
// and differences of detail scores, which the library computes and never
// takes: they are checked as whole numbers only, and none is stored. A file with more lines than case ids left is refused before
// anything is written, and so is a file with no score line (empty, or blank).
// Lines end with LF, CR LF or CR; the text is Latin-1, or UTF-8 (see
// ReadImportText). A file that cannot be read is told with the system's
// reason. A case database that cannot be written stops
// the import, and the message says so. An import that runs longer than a
// second shows its progress. True when the file was imported.
bool ImportDat(const QString& path);

// File > Import Database: asks for the file and imports it.
void ImportScoreFileCommand();
