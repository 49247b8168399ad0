/*
 * Wraps one SQLite prepared statement and turns each SQLite failure it meets into a DbError
 * carrying the extended result code. A statement is prepared once. For each run, reset() and
 * bind() come first, then step() until it answers false. column() reads the row that step() just
 * reached. ThrowSqliteError puts plain words in place of SQLite's text for disk-full, read-only,
 * locked and I/O failures.
 */
#include "statement.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "db_error.h"

namespace {

// What the user can act on, in plain words, for the failures that come from
// the disk or another program rather than from the statement; empty for others.
std::string PlainWords(sqlite3* db, int code) {
  const char* file = sqlite3_db_filename(db, "main");
  const std::string name = file != nullptr ? file : "";
  const int systemError = sqlite3_system_errno(db);
  // The low eight bits of an extended result code are its primary code, so every extended variant
  // of these failures lands in its case.
  switch (code & 0xff) {
    case SQLITE_FULL: return "The disk that holds the database " + name + " is full.";
    case SQLITE_READONLY: return "The database " + name + " can only be read by this account; nothing can be saved in it.";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "The database " + name + " is in use by another program.";
    case SQLITE_IOERR:
      // An I/O error whose system cause is a full disk is reported like SQLITE_FULL.
      if (systemError == ENOSPC) return "The disk that holds the database " + name + " is full.";
      return "The disk that holds the database " + name + " could not be read or written" +
             (systemError != 0 ? std::string(": ") + std::strerror(systemError) : std::string()) + ".";
    default: return {};
  }
}

}  // namespace

void ThrowSqliteError(sqlite3* db, const std::string& what) {
  std::string message = what;
  int code = 0;
  // Without a connection there is no error to ask SQLite about, so the message stays `what` and
  // the code stays 0.
  if (db != nullptr) {
    code = sqlite3_extended_errcode(db);
    const std::string plain = PlainWords(db, code);
    message = plain.empty() ? what + ": " + sqlite3_errmsg(db) : plain;
  }
  throw DbError(message, code);
}

Statement::Statement(sqlite3* db, const char* sql) : db_(db) {
  const char* tail = nullptr;
  // A length of -1 reads up to the terminating NUL; `tail` points just after the first statement.
  if (sqlite3_prepare_v2(db_, sql, -1, &stmt_, &tail) != SQLITE_OK) {
    ThrowSqliteError(db_, "The statement could not be prepared");
  }
  // Success with no statement means the text held only whitespace or comments.
  if (stmt_ == nullptr) throw DbError("The statement is empty.");
  // After the first statement only whitespace and semicolons may follow; any other character, a
  // comment included, refuses the text.
  for (const char* p = tail; p != nullptr && *p != '\0'; ++p) {
    if (!std::isspace(static_cast<unsigned char>(*p)) && *p != ';') {
      sqlite3_finalize(stmt_);
      stmt_ = nullptr;
      throw DbError("Only one statement can be run at a time.");
    }
  }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::reset() {
  // The result of the last run was already reported by step().
  sqlite3_reset(stmt_);
  // Clearing the bindings means no run reuses values bound for an earlier one.
  sqlite3_clear_bindings(stmt_);
}

void Statement::bind(std::span<const FieldValue> values) {
  // The count must match exactly; SQLite numbers its parameters from 1, hence i + 1 below.
  if (static_cast<int>(values.size()) != sqlite3_bind_parameter_count(stmt_)) {
    throw DbError("The statement takes " + std::to_string(sqlite3_bind_parameter_count(stmt_)) +
                  " values, " + std::to_string(values.size()) + " were given.");
  }
  for (int i = 0; i < static_cast<int>(values.size()); ++i) {
    const FieldValue& value = values[static_cast<size_t>(i)];
    int rc = SQLITE_OK;
    if (value.isNull()) {
      rc = sqlite3_bind_null(stmt_, i + 1);
    } else if (value.isInteger()) {
      rc = sqlite3_bind_int64(stmt_, i + 1, *value.integer());
    } else if (value.isDouble()) {
      rc = sqlite3_bind_double(stmt_, i + 1, *value.number());
    } else {
      const std::string& text = std::get<std::string>(value.storage());
      // SQLITE_TRANSIENT makes SQLite copy the text, so the bound value does not depend on
      // `values` staying alive.
      rc = sqlite3_bind_text(stmt_, i + 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK) ThrowSqliteError(db_, "A value could not be bound");
  }
}

bool Statement::step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  ThrowSqliteError(db_, "The statement failed");
}

void Statement::run() {
  while (step()) {
  }
}

int Statement::columnCount() const { return sqlite3_column_count(stmt_); }

std::string Statement::columnName(int column) const {
  const char* name = sqlite3_column_name(stmt_, column);
  return name != nullptr ? name : "";
}

FieldValue Statement::column(int column) const {
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      return FieldValue(static_cast<std::int64_t>(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
      return FieldValue(sqlite3_column_double(stmt_, column));
    // Text and blob columns both read as text; the byte count is asked after sqlite3_column_text,
    // so it measures that text.
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
      return FieldValue(std::string(text != nullptr ? text : "",
                                    static_cast<size_t>(sqlite3_column_bytes(stmt_, column))));
    }
  }
}
