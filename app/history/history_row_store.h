#pragma once

#include <cstdint>

#include "history/history_row.h"
#include "table_recordset.h"

class Database;

// The case's row of one history table in the case database: found by a seek
// on the table's "PrimaryKey" index, written whole by one add or one update.
// Every failure is a DbError.
class HistoryRowStore {
 public:
  // Opens the table and seeks the case's row.
  HistoryRowStore(Database& db, const HistoryTable& table, std::int16_t caseId);

  bool found() const { return found_; }
  // The found row as stored; every field Null when there is none.
  HistoryRow stored();
  // Stores every field of `row`: adds the row under the case id when none was
  // found, otherwise updates the found one. When it fails nothing is written.
  void write(const HistoryRow& row);

 private:
  const HistoryTable& table_;
  std::int16_t caseId_;
  TableRecordset recordset_;
  bool found_ = false;
};
