/*
 * Prepares one INSERT for a chosen set of a table's fields and runs it once per row. Field names
 * are resolved against the schema and written in the schema's spelling, so the SQL never holds the
 * caller's text. Values go in only as bound parameters, after each one passes its field's check.
 */
#include "table_inserter.h"

#include "database.h"
#include "db_error.h"
#include "statement.h"
#include "table_schema.h"

TableInserter::TableInserter(Database& db, std::string_view table, const std::vector<std::string>& fields)
    : schema_(&db.schema(table)) {
  if (schema_->isView) throw DbError(schema_->name + " is a query; no rows can be added to it.");
  if (fields.empty()) throw DbError("No field of " + schema_->name + " was named.");
  std::string columns;
  std::string marks;
  for (const std::string& field : fields) {
    const int column = schema_->fieldIndex(field);
    if (column < 0) throw DbError("The table " + schema_->name + " has no field named " + field + ".");
    columns_.push_back(static_cast<size_t>(column));
    columns += (columns.empty() ? "" : ", ") + QuoteIdentifier(schema_->fields[static_cast<size_t>(column)].name);
    marks += marks.empty() ? "?" : ", ?";
  }
  const std::string sql = "INSERT INTO " + QuoteIdentifier(schema_->name) + " (" + columns + ") VALUES (" + marks + ")";
  statement_ = std::make_unique<Statement>(db.handle(), sql.c_str());
}

TableInserter::~TableInserter() = default;
TableInserter::TableInserter(TableInserter&&) noexcept = default;
TableInserter& TableInserter::operator=(TableInserter&&) noexcept = default;

void TableInserter::insert(const std::vector<FieldValue>& values) {
  if (values.size() != columns_.size()) {
    throw DbError("A row of " + schema_->name + " takes " + std::to_string(columns_.size()) + " values, " +
                  std::to_string(values.size()) + " were given.");
  }
  // Every value is checked before the statement is touched, so a refused value stores nothing.
  std::vector<FieldValue> accepted;
  accepted.reserve(values.size());
  for (size_t i = 0; i < values.size(); ++i) {
    accepted.push_back(schema_->fields[columns_[i]].accept(values[i], schema_->name));
  }
  // Resetting first clears whatever the previous run, even a failed one, left in the statement.
  statement_->reset();
  statement_->bind(accepted);
  statement_->run();
}
