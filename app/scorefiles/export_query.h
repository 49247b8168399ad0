#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "options/option_set.h"

class Database;
class Recordset;

// The two export files.
enum class ExportBattery { Zant, Mox };

// The cases the battery's export writes, each with its option row, in case id
// order (a read-only snapshot):
// - ZANT-III: every case with an examiner row and a ZANT-III row whose test
//   date is complete (not Null, no "_" of the empty date mask);
// - MOX-III: every case with an examiner row, a ZANT-III row, and a MOX-III
//   row whose test date is complete.
// A DbError when the query cannot be run.
Recordset OpenExportRecordset(Database& db, ExportBattery battery);

// One row of that query, as the export uses it.
struct ExportCase {
  std::int16_t caseId = 0;
  QString firstName;
  QString middleInitial;
  QString lastName;
  QString id;
  QString birthDate;
  QString testDate;  // of the battery
  QString sex;
  QString examiner;
  QString scores;        // the battery's stored ScoresString
  QString zantTestDate;  // MOX-III only: the case's ZANT-III row
  QString zantScores;
  OptionSet options;        // the case's own, over `defaults`
  bool ownOptions = false;  // false: the case has no option row
};

// Reads the current row. A Null option field keeps the value of `defaults`
// (a Null list reads as all zeros). A field that cannot be read gives its
// reason in `problem`.
ExportCase ReadExportCase(const Recordset& row, ExportBattery battery, const OptionSet& defaults, QString* problem);
