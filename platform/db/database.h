#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "field_value.h"
#include "recordset.h"
#include "row_set.h"
#include "sql_text.h"
#include "table_recordset.h"
#include "table_schema.h"

struct sqlite3;

enum class OpenMode {
  // Read and write, and locked against every other connection and process for
  // as long as it stays open (the case database, opened once for the run).
  // The file and its journals are made readable by their owner only when the
  // user opening them owns them. A file this account may not write is refused.
  Exclusive,
  // Read only; others may read at the same time.
  ReadOnly,
  // Read and write, made when the file is missing (building a database only).
  Create,
};

// An open SQLite database file. Values always reach SQL as bound parameters;
// table and field names are checked against the file's own schema before they
// are used. Recordsets refer to their Database, which must outlive them and
// must not be moved while they exist.
class Database {
 public:
  // Opens the file and checks that it is a sound SQLite database; DbError when
  // it is missing, damaged, not a database, or (Exclusive) in use elsewhere.
  static Database open(const std::filesystem::path& file, OpenMode mode);

  Database(Database&& other) noexcept;
  Database& operator=(Database&& other) noexcept;
  ~Database();

  void close();
  bool isOpen() const { return db_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }

  // Runs one statement with its "?" values and returns its rows.
  Recordset query(SqlText sql, std::vector<FieldValue> values = {}) const;
  // Runs one statement that returns no rows; the result is the number of rows changed.
  int execute(SqlText sql, std::vector<FieldValue> values = {});

  // A table opened for seeking, reading and writing its rows (not a view).
  TableRecordset openTable(std::string_view table);
  bool hasTable(std::string_view table) const;
  // The table's or view's fields and indexes; DbError when there is none of that name.
  const TableSchema& schema(std::string_view table) const;

  // The values that the schema script stores in the file's header.
  std::int64_t applicationId() const;
  std::int64_t userVersion() const;

  // Runs a script of statements from a file that ships with the program (the
  // schema and the installed rows). Never for text from a user.
  void runScriptFile(const std::filesystem::path& script);

  // Not nested: a second begin before commit or rollback is a DbError.
  void beginTransaction();
  void commit();
  void rollback();
  bool inTransaction() const;

 private:
  friend class TableRecordset;
  friend class TableInserter;

  Database(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}
  sqlite3* handle() const;
  RowSet select(const std::string& sql, std::span<const FieldValue> values) const;
  int run(const std::string& sql, std::span<const FieldValue> values);
  std::int64_t lastInsertRowid() const;
  std::int64_t pragmaNumber(const char* sql) const;

  sqlite3* db_ = nullptr;
  std::filesystem::path file_;
  mutable std::map<std::string, TableSchema> schemas_;  // by upper-case name
};

// A transaction that rolls back unless commit() was called.
class Transaction {
 public:
  explicit Transaction(Database& db) : db_(db) { db_.beginTransaction(); }
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void commit();

 private:
  Database& db_;
  bool open_ = true;
};
