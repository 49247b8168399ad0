#pragma once

#include <QByteArray>
#include <QString>

#include "scorefiles/export_query.h"

// One case's line of an export file, or why the case was left out.
struct CaseLine {
  QByteArray bytes;  // Latin-1, every field followed by a comma, CR LF at the end
  QString problem;   // empty when the line was built
};

// Loads the case into the scoring library (reset, the case's options, names,
// sex, dates and stored raw scores) and writes its line from the stored
// values and the library's scores: 65 fields for ZANT-III, 192 for MOX-III.
// The library keeps the case afterwards.
CaseLine BuildZantRecordLine(const ExportCase& exported);
CaseLine BuildMoxRecordLine(const ExportCase& exported);
