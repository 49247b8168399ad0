/*
 * Chooses ids for stored cases, checks that a case's rows are whole, and writes a new case's rows.
 * CreateDatabaseCaseRecord takes an id from NextCaseID. Then, in one transaction, it adds the
 * tblCaseData, tblExaminer, options, ZANT-III and MOX-III rows from the library's values. Any
 * DbError before commit leaves the transaction uncommitted and puts gCaseID back to the new-case
 * id. The tests check that nothing is then left stored.
 */
#include "cases/case_record.h"

#include <algorithm>

#include "cases/case_row_texts.h"
#include "db_error.h"
#include "options/option_set.h"
#include "options/options_store.h"
#include "program/globals.h"
#include "program/messages.h"
#include "program/options_context.h"
#include "scores/raw_score_rows.h"
#include "screens/demographics/demographics_access.h"

namespace {

// Returns the table with a new row begun and its CaseID set; the caller fills the other fields and
// calls update.
TableRecordset AddCaseRow(Database& db, const char* table, std::int16_t caseId) {
  TableRecordset row = db.openTable(table);
  row.addNew();
  row.setValue("CaseID", int{caseId});
  return row;
}

}  // namespace

std::optional<std::int16_t> NextCaseID(Database& db) {
  // Every table keyed by the case, so that rows left behind by a damaged case
  // never join a new one.
  Recordset largest = db.query(
      "SELECT max(CaseID) AS Largest FROM ("
      "SELECT CaseID FROM tblCaseData UNION ALL SELECT CaseID FROM tblExaminer"
      " UNION ALL SELECT CaseID FROM tblOptions UNION ALL SELECT CaseID FROM tblZantRawScores"
      " UNION ALL SELECT CaseID FROM tblMoxRawScores UNION ALL SELECT CaseID FROM tblReferral"
      " UNION ALL SELECT CaseID FROM tblPersonal UNION ALL SELECT CaseID FROM tblEducation"
      " UNION ALL SELECT CaseID FROM tblHealth UNION ALL SELECT CaseID FROM tblWork"
      " UNION ALL SELECT CaseID FROM tblBehavior UNION ALL SELECT CaseID FROM tblRecommendations)");
  // An empty union gives a null max, so the next id is 1; ids 3, 9 and 12 spread over three tables
  // give 13.
  const std::int64_t next = largest.eof() ? 1 : largest.value("Largest").integer().value_or(0) + 1;
  // kNewCaseId marks the unsaved case, so a stored id must stay below it: a largest id of 31999
  // gives 32000 and is refused.
  if (next >= kNewCaseId) return std::nullopt;
  // Keeps the id at least 1 when the stored ids are zero or negative: a largest of -5 gives 1.
  return static_cast<std::int16_t>(std::max<std::int64_t>(next, 1));
}

QStringList MissingCaseRows(Database& db, std::int16_t caseId) {
  QStringList missing;
  for (const char* table : kCaseTables) {
    TableRecordset rows = db.openTable(table);
    rows.setIndex("PrimaryKey");
    // Every table is checked, so the message can name all that lack a row.
    if (!rows.seek(int{caseId})) missing << QString::fromLatin1(table);
  }
  return missing;
}

bool CreateDatabaseCaseRecord() {
  try {
    Database& db = CaseDatabase();
    const std::optional<std::int16_t> id = NextCaseID(db);
    if (!id) {
      Messages().tell(QStringLiteral("The client could not be stored: the client database holds the largest "
                                     "number of clients it can (31999).\n\nThe client stays new and unsaved."),
                      MessageIcon::Warning);
      return false;
    }
    // Read before the case takes its id, so that a demographics screen loaded
    // only now starts as the new case it shows.
    const QString birthDate = DemographicsDateText(0);
    // From here to commit is one transaction; the tests check that a throw before commit leaves no
    // row behind.
    Transaction transaction(db);
    // Set before the rows are written, so DBSaveOptions, which is given no id, stores the
    // tblOptions row under this case.
    gCaseID = *id;

    TableRecordset caseData = AddCaseRow(db, "tblCaseData", *id);
    SetFieldTexts(caseData, CaseDataFieldTexts(birthDate));
    caseData.update();

    TableRecordset examiner = AddCaseRow(db, "tblExaminer", *id);
    SetFieldTexts(examiner, ExaminerFieldTexts());
    examiner.update();

    // A false answer is turned into a DbError, so the catch below handles it like any other
    // failure.
    if (!DBSaveOptions(ProgramOptionsContext(), gOptions)) {
      throw DbError("The client's options could not be stored.");
    }

    TableRecordset zant = AddCaseRow(db, "tblZantRawScores", *id);
    ZantFillDatabaseFields(zant);
    zant.update();
    TableRecordset mox = AddCaseRow(db, "tblMoxRawScores", *id);
    MoxFillDatabaseFields(mox);
    mox.update();

    transaction.commit();
    return true;
  } catch (const DbError& error) {
    // Undoes the id taken above, so a failure leaves the case new.
    gCaseID = kNewCaseId;
    Messages().tell(QStringLiteral("The client could not be stored:\n") + QString::fromStdString(error.what()) +
                        QStringLiteral("\n\nNothing of the client was saved; the client stays new and unsaved."),
                    MessageIcon::Warning);
    return false;
  }
}
