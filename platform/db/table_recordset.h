#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "field_value.h"
#include "row_set.h"
#include "table_schema.h"

class Database;

// One table of a database, positioned by a seek on one of its indexes, whose
// rows are added and changed through an edit buffer: addNew() or edit(), then
// setValue() for each field, then update() to store the row, or cancelUpdate().
// Values are checked against the field's declared type when they are set.
class TableRecordset {
 public:
  enum class EditMode { None, Edit, AddNew };

  TableRecordset(Database& db, const TableSchema& schema) : db_(&db), schema_(&schema) {}

  const std::string& tableName() const { return schema_->name; }

  // Chooses the index that seek() and moving use ("PrimaryKey", "CaseID").
  void setIndex(std::string_view index);
  // Finds the first row whose index key equals `key` (the index's collation
  // decides letter case). True and positioned on it when found; otherwise no
  // current row. After a seek, and after update() of an added row, the
  // recordset holds that one row; moveFirst() reads the whole table again.
  bool seek(const FieldValue& key);
  bool noMatch() const { return noMatch_; }

  // The number of rows in the table.
  int recordCount() const;
  // Moving reads the whole table in index order (row order without an index).
  bool eof();
  void moveFirst();
  void moveNext();

  // The field of the current row, or of the edit buffer while editing.
  FieldValue value(std::string_view field);

  void addNew();
  void edit();
  void setValue(std::string_view field, const FieldValue& value);
  // Stores the edit buffer; the stored row becomes the current row.
  void update();
  void cancelUpdate();
  EditMode editMode() const { return mode_; }

 private:
  std::string selectColumns() const;
  std::string orderBy() const;
  RowSet::Row readRow(std::int64_t rowid) const;
  void loadAll();
  void ensureLoaded();
  size_t fieldColumn(std::string_view field) const;

  Database* db_;
  const TableSchema* schema_;
  const IndexSpec* index_ = nullptr;
  RowSet rows_;
  bool loaded_ = false;
  bool noMatch_ = false;
  EditMode mode_ = EditMode::None;
  std::vector<std::optional<FieldValue>> pending_;
};
