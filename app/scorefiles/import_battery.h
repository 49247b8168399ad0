#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "scorefiles/library_case_push.h"

// The two kinds of line a score import file holds: the scoring library's
// ZANT-III or MOX-III data-export lines. The first line's field count tells
// which one a file holds.
struct ImportBattery {
  const char* name;  // in the messages
  const char* tag;   // in error boxes
  int fields;        // of every line, each followed by a comma
  const char* table;  // its raw-score rows
  const char* ageField;
  const char* otherTable;  // the other battery's, left empty
  int otherSlots;
  LibraryDate testDate;
  QList<int> (*scoreFields)();
  QString (*scoresString)(const QStringList&);
  // Whether the scoring library takes the value of the raw-score field (a
  // number from scoreFields()) as that score; "-1" stands for no score. The
  // library takes none of the scores of a MOX-III line: each whole number passes.
  bool (*scoreTaken)(int field, const QString& value);
  const char* emptied;  // which scores the file cannot give
};

extern const ImportBattery kZantImport;
extern const ImportBattery kMoxImport;

// The battery whose lines have that many fields; nullptr for any other count.
const ImportBattery* ImportBatteryOf(int fields);
