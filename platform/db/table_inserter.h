#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "field_value.h"

class Database;
class Statement;
struct TableSchema;

// Adds rows to one table through one statement prepared once, for storing
// many rows quickly. The fields are named once and checked against the
// table's schema; each value is checked against its field as TableRecordset
// checks it.
class TableInserter {
 public:
  TableInserter(Database& db, std::string_view table, const std::vector<std::string>& fields);
  ~TableInserter();
  TableInserter(TableInserter&&) noexcept;
  TableInserter& operator=(TableInserter&&) noexcept;

  // Adds one row: one value for each field, in the order they were named.
  void insert(const std::vector<FieldValue>& values);

 private:
  const TableSchema* schema_;
  std::vector<size_t> columns_;  // the schema's field of each value
  std::unique_ptr<Statement> statement_;
};
