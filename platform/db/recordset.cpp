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
