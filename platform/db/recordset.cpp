/*
 * Moves through and reads the RowSet snapshot that a Recordset owns; field names resolve through
 * RowSet::column, so they match in any letter case.
 */
#include "recordset.h"

#include "db_error.h"

void Recordset::moveNext() {
  if (rows_.eof()) throw DbError("There is no current row.");
  ++rows_.position;
}

FieldValue Recordset::value(std::string_view field) const {
  size_t column = rows_.column(field);
  return rows_.current().values[column];
}

const FieldValue& Recordset::at(int row, size_t column) const {
  // Bounds are checked here rather than through the position, so eof() has no effect on this read.
  if (row < 0 || static_cast<size_t>(row) >= rows_.rows.size() || column >= rows_.fields.size()) {
    throw DbError("There is no field at row " + std::to_string(row) + ", column " + std::to_string(column) + ".");
  }
  return rows_.rows[static_cast<size_t>(row)].values[column];
}
