/*
 * Finds columns by name and guards access to the current row for the recordsets built on RowSet.
 */
#include "row_set.h"

#include "db_error.h"
#include "table_schema.h"

size_t RowSet::column(std::string_view field) const {
  for (size_t i = 0; i < fields.size(); ++i) {
    // Names match ignoring letter case, and the first matching column wins.
    if (EqualsIgnoreCase(fields[i], field)) return i;
  }
  throw DbError("There is no field named " + std::string(field) + ".");
}

const RowSet::Row& RowSet::current() const {
  if (eof()) throw DbError("There is no current row.");
  return rows[position];
}

RowSet::Row& RowSet::current() {
  if (eof()) throw DbError("There is no current row.");
  return rows[position];
}
