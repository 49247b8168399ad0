#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "field_value.h"
#include "row_set.h"

// The rows of a query, read once when the query ran (a snapshot): move through
// them and read their fields by name. Reading has no effect on the database.
class Recordset {
 public:
  explicit Recordset(RowSet rows) : rows_(std::move(rows)) {}
  Recordset() = default;  // no fields, no rows

  const std::vector<std::string>& fieldNames() const { return rows_.fields; }
  int recordCount() const { return static_cast<int>(rows_.rows.size()); }
  bool eof() const { return rows_.eof(); }
  void moveFirst() { rows_.position = 0; }
  void moveNext();

  // The field of the current row; Null reads as a FieldValue whose readers answer "no value".
  FieldValue value(std::string_view field) const;
  // A field by its row and column (both from 0), for reading the rows as a
  // table; the position stays where it is. DbError when there is no such field.
  const FieldValue& at(int row, size_t column) const;

 private:
  RowSet rows_;
};
