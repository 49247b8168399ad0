/*
 * Runs the single query an export reads and turns each row into an ExportCase. Both queries join
 * the case, examiner and battery rows, and left-join the option row so a case without one still
 * comes back. ReadExportCase fills the case over the given default options and reports the first
 * field it cannot read through `problem`.
 */
#include "scorefiles/export_query.h"

#include "database.h"
#include "db_error.h"
#include "options/options_store.h"

Recordset OpenExportRecordset(Database& db, ExportBattery battery) {
  // instr, not LIKE: "_" is a wildcard of LIKE. The option row comes with the
  // case, so that the export reads no table per case; its fields follow
  // OptionsCaseID, after the case's own CaseID.
  if (battery == ExportBattery::Zant) {
    return db.query(
        "SELECT c.CaseID AS CaseID, c.FirstName AS FirstName, c.MI AS MI, c.LastName AS LastName, c.id AS ID,"
        " c.BirthDate AS BirthDate, z.TestDate AS TestDate, z.ZantAge AS ZantAge, c.sex AS Sex, e.name AS Name,"
        " z.ScoresString AS ScoresString, o.CaseID AS OptionsCaseID, o.*"
        " FROM tblCaseData c JOIN tblExaminer e ON e.CaseID = c.CaseID"
        " JOIN tblZantRawScores z ON z.CaseID = c.CaseID LEFT JOIN tblOptions o ON o.CaseID = c.CaseID"
        " WHERE z.TestDate IS NOT NULL AND instr(z.TestDate, '_') = 0 ORDER BY c.CaseID");
  }
  // The MOX-III query also inner-joins the ZANT-III row, so a case with a complete MOX-III date
  // but no ZANT-III row is left out.
  return db.query(
      "SELECT c.CaseID AS CaseID, c.FirstName AS FirstName, c.MI AS MI, c.LastName AS LastName, c.id AS ID,"
      " c.BirthDate AS BirthDate, m.TestDate AS TestDate, m.MoxAge AS MoxAge, c.sex AS Sex, e.name AS Name,"
      " m.ScoresString AS ScoresString, z.TestDate AS ZantTestDate, z.ScoresString AS ZantScoresString,"
      " o.CaseID AS OptionsCaseID, o.*"
      " FROM tblCaseData c JOIN tblExaminer e ON e.CaseID = c.CaseID"
      " JOIN tblZantRawScores z ON z.CaseID = c.CaseID JOIN tblMoxRawScores m ON m.CaseID = c.CaseID"
      " LEFT JOIN tblOptions o ON o.CaseID = c.CaseID"
      " WHERE m.TestDate IS NOT NULL AND instr(m.TestDate, '_') = 0 ORDER BY c.CaseID");
}

namespace {

QString Text(const Recordset& row, const char* field) {
  // A Null value reads as the empty text.
  return QString::fromStdString(row.value(field).text().value_or(std::string()));
}

}  // namespace

ExportCase ReadExportCase(const Recordset& row, ExportBattery battery, const OptionSet& defaults, QString* problem) {
  ExportCase read;
  // A Null id reads as 0, and the value is narrowed to 16 bits.
  read.caseId = static_cast<std::int16_t>(row.value("CaseID").integer().value_or(0));
  // The defaults go in first so that each Null option field keeps its default value.
  read.options = defaults;
  try {
    read.firstName = Text(row, "FirstName");
    read.middleInitial = Text(row, "MI");
    read.lastName = Text(row, "LastName");
    read.id = Text(row, "ID");
    read.birthDate = Text(row, "BirthDate");
    read.testDate = Text(row, "TestDate");
    read.sex = Text(row, "Sex");
    read.examiner = Text(row, "Name");
    read.scores = Text(row, "ScoresString");
    if (battery == ExportBattery::Mox) {
      read.zantTestDate = Text(row, "ZantTestDate");
      read.zantScores = Text(row, "ZantScoresString");
    }
    // OptionsCaseID is Null only when the left join found no option row for the case.
    read.ownOptions = !row.value("OptionsCaseID").isNull();
    if (read.ownOptions) {
      ReadOptionFields(row, read.options, [&](const DbError& error) {
        // Only the first option field that fails is reported, and reading goes on with the rest.
        if (problem->isEmpty()) *problem = QString::fromStdString(error.what());
      });
    }
  } catch (const DbError& error) {
    *problem = QString::fromStdString(error.what());
  }
  return read;
}
