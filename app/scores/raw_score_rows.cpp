/*
 * Keeps each case's rows in tblZantRawScores and tblMoxRawScores in step with the scoring library.
 * BatteryRow holds what differs between the two tables, and FillRow writes date, age and scores
 * string alike for both. The update functions find the row by CaseID and run the battery's fill
 * function between edit() and update(); UpdateZantAndMoxTestDates rewrites only the dates by SQL.
 */
#include "scores/raw_score_rows.h"

#include <QStringList>

#include "common/date_format.h"
#include "db_error.h"
#include "library/scoring_library.h"
#include "program/globals.h"
#include "program/messages.h"
#include "scores/scores_string.h"
#include "screens/demographics/demographics_access.h"
#include "table_recordset.h"

namespace {

// What differs between the batteries' rows.
struct BatteryRow {
  const char* table;
  const char* ageField;
  int dateKind;  // the demographics screen's date box
};

// dateKind 1 and 2 are the values of kZantTestDate and kMoxTestDate in DateKind.
const BatteryRow kZantRow{"tblZantRawScores", "ZantAge", 1};
const BatteryRow kMoxRow{"tblMoxRawScores", "MoxAge", 2};

QStringList ZantScores() {
  QStringList scores;
  // One text per slot, 21 in all; BuildScoresString stores an empty text as "-1".
  for (int slot = 0; slot < kZantScoreSlots; ++slot) scores << K32_TEXT(GetZantRawScore, slot);
  return scores;
}

QStringList MoxScores() {
  QStringList scores;
  for (int slot = 0; slot < kMoxScoreSlots; ++slot) scores << K32_TEXT(GetMoxDetailScore, slot);
  return scores;
}

bool ZantDateValid() { return K32(IsZantDateOfTestValid)() != 0; }
bool MoxDateValid() { return K32(IsMoxDateOfTestValid)() != 0; }

void FillRow(TableRecordset& row, const BatteryRow& battery, bool dateValid, const QString& age,
             const QStringList& scores) {
  // An invalid date stores the empty date mask, not what the box holds.
  const QString testDate = dateValid ? DemographicsDateText(battery.dateKind) : EmptyDateText();
  row.setValue("TestDate", testDate.toStdString());
  row.setValue(battery.ageField, age.toStdString());
  row.setValue("ScoresString", BuildScoresString(scores).toStdString());
}

bool UpdateRow(const BatteryRow& battery, bool dateValid, void (*fill)(TableRecordset&)) {
  // A new case or an invalid date writes nothing and still counts as success.
  if (IsNewCase() || !dateValid) return true;
  TableRecordset row = CaseDatabase().openTable(battery.table);
  row.setIndex("CaseID");
  if (!row.seek(int{gCaseID})) {
    Messages().tell(QStringLiteral("Trying to update %1, could not find CaseID = %2")
                        .arg(QLatin1String(battery.table))
                        .arg(gCaseID),
                    MessageIcon::Critical);
    return false;
  }
  row.edit();
  // An edited row gets exactly what the add path writes.
  fill(row);
  row.update();
  return true;
}

bool AnyEntered(const QStringList& scores) {
  // False for an empty list; a single non-empty slot, even "0", gives true.
  return std::any_of(scores.begin(), scores.end(), [](const QString& score) { return !score.isEmpty(); });
}

}  // namespace

void ZantFillDatabaseFields(TableRecordset& row) {
  FillRow(row, kZantRow, ZantDateValid(), K32_TEXT(GetZantAge), ZantScores());
}

void MoxFillDatabaseFields(TableRecordset& row) {
  FillRow(row, kMoxRow, MoxDateValid(), K32_TEXT(GetMoxAge), MoxScores());
}

bool ZantUpdateDatabaseRawScores() { return UpdateRow(kZantRow, ZantDateValid(), ZantFillDatabaseFields); }

bool MoxUpdateDatabaseRawScores() { return UpdateRow(kMoxRow, MoxDateValid(), MoxFillDatabaseFields); }

void UpdateZantAndMoxTestDates(const QString& zantDateText, const QString& moxDateText) {
  if (IsNewCase()) return;
  Database& db = CaseDatabase();
  const bool zant = db.execute("UPDATE tblZantRawScores SET TestDate = ? WHERE CaseID = ?",
                               {zantDateText.toStdString(), int{gCaseID}}) == 1;
  const bool mox = db.execute("UPDATE tblMoxRawScores SET TestDate = ? WHERE CaseID = ?",
                              {moxDateText.toStdString(), int{gCaseID}}) == 1;
  // Both statements run before this check, so one date may be written while the other fails. Only
  // a Mox failure names tblMoxRawScores; any Zant failure, including both, names tblZantRawScores.
  if (!zant || !mox) {
    throw DbError(QStringLiteral("The row of CaseID = %1 is missing from %2.")
                      .arg(gCaseID)
                      .arg(QLatin1String(zant ? "tblMoxRawScores" : "tblZantRawScores"))
                      .toStdString());
  }
}

bool AnyZantScoreEntered() { return AnyEntered(ZantScores()); }

bool AnyMoxScoreEntered() { return AnyEntered(MoxScores()); }
