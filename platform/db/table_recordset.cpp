/*
 * Implements TableRecordset over a RowSet snapshot whose rows are read with rowid first, so schema
 * field i sits in column i + 1. Moving loads the snapshot lazily, seek() replaces it with at most
 * one row, and update() refreshes it. The edit buffer pending_ holds one optional value per schema
 * field. update() writes only the fields that were set, as a parameterised INSERT or UPDATE, then
 * reads the stored row back by rowid.
 */
#include "table_recordset.h"

#include <sqlite3.h>

#include "database.h"
#include "db_error.h"

std::string TableRecordset::selectColumns() const {
  std::string sql = "SELECT rowid";
  for (const FieldSpec& field : schema_->fields) sql += ", " + QuoteIdentifier(field.name);
  return sql + " FROM " + QuoteIdentifier(schema_->name);
}

std::string TableRecordset::orderBy() const {
  std::string sql = " ORDER BY ";
  // Index columns come first and rowid breaks ties, so the order is fixed; e.g. an index on
  // UserName gives ORDER BY UserName, rowid.
  if (index_ != nullptr) {
    for (const std::string& column : index_->columns) sql += QuoteIdentifier(column) + ", ";
  }
  return sql + "rowid";
}

size_t TableRecordset::fieldColumn(std::string_view field) const {
  int column = schema_->fieldIndex(field);
  if (column < 0) throw DbError("The table " + schema_->name + " has no field named " + std::string(field) + ".");
  return static_cast<size_t>(column);
}

void TableRecordset::setIndex(std::string_view index) {
  const IndexSpec* found = schema_->findIndex(index);
  if (found == nullptr) throw DbError("The table " + schema_->name + " has no index named " + std::string(index) + ".");
  index_ = found;
  // The next move reloads the rows in the new index's order.
  loaded_ = false;
}

bool TableRecordset::seek(const FieldValue& key) {
  if (index_ == nullptr) throw DbError("Choose an index of " + schema_->name + " before seeking.");
  if (index_->columns.size() != 1) throw DbError("The index " + index_->name + " has more than one field.");
  // A seek discards any open edit, because the row that edit belonged to is replaced.
  cancelUpdate();
  rows_ = db_->select(selectColumns() + " WHERE " + QuoteIdentifier(index_->columns[0]) + " = ?" + orderBy() + " LIMIT 1",
                      std::span(&key, 1));
  rows_.position = 0;
  loaded_ = true;
  noMatch_ = rows_.rows.empty();
  return !noMatch_;
}

int TableRecordset::recordCount() const {
  // Counts in the database on each call, ignoring the loaded snapshot and any open edit.
  RowSet count = db_->select("SELECT count(*) FROM " + QuoteIdentifier(schema_->name), {});
  return static_cast<int>(*count.rows[0].values[0].integer());
}

void TableRecordset::loadAll() {
  rows_ = db_->select(selectColumns() + orderBy(), {});
  rows_.position = 0;
  loaded_ = true;
  noMatch_ = false;
}

void TableRecordset::ensureLoaded() {
  if (!loaded_) loadAll();
}

bool TableRecordset::eof() {
  ensureLoaded();
  return rows_.eof();
}

void TableRecordset::moveFirst() {
  cancelUpdate();
  // Always rereads, so a one-row seek result or a stale snapshot gives way to the whole table.
  loadAll();
}

void TableRecordset::moveNext() {
  ensureLoaded();
  cancelUpdate();
  if (rows_.eof()) throw DbError("There is no current row.");
  ++rows_.position;
}

FieldValue TableRecordset::value(std::string_view field) {
  size_t column = fieldColumn(field);
  // While editing, a set field reads from the buffer; an unset field of a new row reads as Null,
  // and an unset field of an edited row falls through to the stored row.
  if (mode_ != EditMode::None && pending_[column]) return *pending_[column];
  if (mode_ == EditMode::AddNew) return {};
  ensureLoaded();
  // Columns of the stored row follow the rowid.
  return rows_.current().values[column + 1];
}

void TableRecordset::addNew() {
  pending_.assign(schema_->fields.size(), std::nullopt);
  mode_ = EditMode::AddNew;
}

void TableRecordset::edit() {
  ensureLoaded();
  rows_.current();  // a DbError when there is no row to edit
  pending_.assign(schema_->fields.size(), std::nullopt);
  mode_ = EditMode::Edit;
}

void TableRecordset::setValue(std::string_view field, const FieldValue& value) {
  if (mode_ == EditMode::None) throw DbError("Call AddNew or Edit before setting a field of " + schema_->name + ".");
  size_t column = fieldColumn(field);
  // The field's accept() checks the value here, so update() only ever sees values that were
  // accepted.
  pending_[column] = schema_->fields[column].accept(value, schema_->name);
}

RowSet::Row TableRecordset::readRow(std::int64_t rowid) const {
  const FieldValue key{rowid};
  RowSet found = db_->select(selectColumns() + " WHERE rowid = ?", std::span(&key, 1));
  if (found.rows.empty()) throw DbError("The row just stored in " + schema_->name + " cannot be read back.");
  return std::move(found.rows[0]);
}

void TableRecordset::update() {
  if (mode_ == EditMode::None) throw DbError("Call AddNew or Edit before Update on " + schema_->name + ".");
  std::vector<FieldValue> values;
  std::string columns;
  // Set fields are taken in schema order; e.g. an edit with only Note set runs UPDATE ... SET Note
  // = ? WHERE rowid = ? with the new text and the rowid.
  for (size_t i = 0; i < pending_.size(); ++i) {
    if (!pending_[i]) continue;
    if (!columns.empty()) columns += ", ";
    columns += QuoteIdentifier(schema_->fields[i].name);
    if (mode_ == EditMode::Edit) columns += " = ?";
    values.push_back(*pending_[i]);
  }
  std::int64_t rowid = 0;
  try {
    if (mode_ == EditMode::AddNew) {
      std::string sql = "INSERT INTO " + QuoteIdentifier(schema_->name);
      // A new row with no field set is stored with the table's defaults.
      if (values.empty()) {
        sql += " DEFAULT VALUES";
      } else {
        std::string marks;
        for (size_t i = 0; i < values.size(); ++i) marks += i == 0 ? "?" : ", ?";
        sql += " (" + columns + ") VALUES (" + marks + ")";
      }
      db_->run(sql, values);
      rowid = db_->lastInsertRowid();
    } else {
      rowid = *rows_.current().values[0].integer();  // the rowid leads every row read here
      // An edit with nothing set leaves the table unchanged but still rereads the row below.
      if (!values.empty()) {
        values.push_back(FieldValue(rowid));
        db_->run("UPDATE " + QuoteIdentifier(schema_->name) + " SET " + columns + " WHERE rowid = ?", values);
      }
    }
  } catch (const DbError& error) {
    // Only these constraint codes get plain messages; other failures are rethrown as they are.
    // Either way the mode and buffer stay open for a retry or cancelUpdate().
    if (error.code() == SQLITE_CONSTRAINT_UNIQUE || error.code() == SQLITE_CONSTRAINT_PRIMARYKEY) {
      throw DbError("The table " + schema_->name + " already has a row with this key.", error.code());
    }
    if (error.code() == SQLITE_CONSTRAINT_NOTNULL) {
      throw DbError("A field of " + schema_->name + " that must have a value has none. " + error.what(), error.code());
    }
    throw;
  }
  // Reading back by rowid shows what the table actually stored, not what was set.
  RowSet::Row stored = readRow(rowid);
  if (mode_ == EditMode::Edit) {
    rows_.current() = std::move(stored);
  } else {
    // An added row becomes the whole snapshot, as after a seek.
    rows_.rows = {std::move(stored)};
    rows_.position = 0;
    loaded_ = true;
  }
  noMatch_ = false;
  mode_ = EditMode::None;
  pending_.clear();
}

void TableRecordset::cancelUpdate() {
  mode_ = EditMode::None;
  pending_.clear();
}
