/*
 * Loads or saves the case's row of one history table, remembering from the constructor's seek
 * whether that row exists.
 */
#include "history/history_row_store.h"

#include "database.h"

HistoryRowStore::HistoryRowStore(Database& db, const HistoryTable& table, std::int16_t caseId)
    : table_(table), caseId_(caseId), recordset_(db.openTable(table.name)) {
  recordset_.setIndex("PrimaryKey");
  found_ = recordset_.seek(int{caseId_});
}

HistoryRow HistoryRowStore::stored() {
  HistoryRow row(table_);
  if (!found_) return row;
  for (const HistoryField& field : table_.fields) row.setValue(field.name, recordset_.value(field.name));
  return row;
}

void HistoryRowStore::write(const HistoryRow& row) {
  try {
    if (found_) {
      recordset_.edit();
    } else {
      recordset_.addNew();
      // Only a new record takes the case id; an edited one keeps its own.
      recordset_.setValue("CaseID", int{caseId_});
    }
    for (const HistoryField& field : table_.fields) recordset_.setValue(field.name, row.value(field.name));
    recordset_.update();
  } catch (...) {
    recordset_.cancelUpdate();
    throw;
  }
  // Set only after success, so a second write updates the row just added.
  found_ = true;
}
