#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "field_value.h"

// Rows read from the database with a current position: the storage that both
// kinds of recordset share.
struct RowSet {
  struct Row {
    std::vector<FieldValue> values;
  };

  std::vector<std::string> fields;
  std::vector<Row> rows;
  size_t position = 0;

  bool eof() const { return position >= rows.size(); }
  // The field's column, or a DbError naming the unknown field.
  size_t column(std::string_view field) const;
  // The current row, or a DbError when there is none.
  const Row& current() const;
  Row& current();
};
