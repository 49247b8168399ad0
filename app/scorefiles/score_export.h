#pragma once

#include <QDate>
#include <QString>

#include "scorefiles/export_query.h"

// The score export: one comma-separated file per battery of every stored
// case with a complete test date, each line the case's identifying data, its
// stored raw scores and the scores the scoring library computes for it.

// Writes the battery's file at `path` without a dialog: the header line
// ("ZANT-III DATA  " or "MOX-III DATA  " and `today` in the date format in
// force), one line per case, one empty line. Each case is loaded into the
// library with its own options; afterwards the library, gCaseID and gOptions
// are as they were. A case that cannot be read or pushed is left out; those,
// and cases scored with the user's defaults for want of an option row, are
// named in one message. A failure is told with its reason (for the file, its
// path and the system's words), and a file written earlier at `path` stays as
// it was. The file is readable by its owner only. True when it was written.
bool ExportScoreFile(ExportBattery battery, const QString& path, const QDate& today = QDate::currentDate());

// Asks for the file (GetExportFileName, proposing ZANT3.DAT or MOX3.DAT in
// the program folder) and exports to it; the path written, or the empty text.
QString ExportZantFile();
QString ExportMoxFile();
