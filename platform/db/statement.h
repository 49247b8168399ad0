#pragma once

#include <span>
#include <string>

#include "field_value.h"

struct sqlite3;
struct sqlite3_stmt;

// One prepared SQLite statement (internal to the database layer). Exactly one
// statement per text: a second statement after the first is refused, so a
// statement text can never smuggle in another one.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Makes a statement that has run ready to be bound and run again.
  void reset();
  void bind(std::span<const FieldValue> values);
  // Runs to the next row: true when a row is there, false when the statement is done.
  bool step();
  // Runs a statement that returns no rows.
  void run();

  int columnCount() const;
  std::string columnName(int column) const;
  FieldValue column(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Throws DbError with the connection's last error text, after `what`.
[[noreturn]] void ThrowSqliteError(sqlite3* db, const std::string& what);
